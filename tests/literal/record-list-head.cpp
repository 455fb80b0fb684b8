// record-list-head, the literal algorithm: two records read with "%d%f", each linked in right after the
// list header, then printed from the header's link with "%d,%f\n".
#include <cstdio>
#include <cstdlib>

struct node {
    int number;
    float value;
    node *link;
};

static void create(node *head, int count) {
    while (count > 0) {
        node *p = static_cast<node *>(std::malloc(sizeof(node)));
        std::scanf("%d%f", &p->number, &p->value);
        p->link = head->link;
        head->link = p;
        count--;
    }
}

static void output(node *head) {
    for (node *p = head->link; p != nullptr; p = p->link)
        std::printf("%d,%f\n", p->number, static_cast<double>(p->value));
}

int main() {
    node *head = static_cast<node *>(std::malloc(sizeof(node)));
    head->link = nullptr;
    create(head, 2);
    output(head);
    return 0;
}
