// record-list-tail, the literal algorithm: two records read with "%d%f", each linked in after the last
// one so far, then printed from the header's link with "%d,%.2f\n".
#include <cstdio>
#include <cstdlib>

struct node {
    int number;
    float value;
    node *link;
};

static void create(node *head, int count) {
    node *tail = head;
    while (count > 0) {
        node *p = static_cast<node *>(std::malloc(sizeof(node)));
        std::scanf("%d%f", &p->number, &p->value);
        p->link = tail->link;
        tail->link = p;
        tail = p;
        count--;
    }
    tail->link = nullptr;
}

static void output(node *head) {
    for (node *p = head->link; p != nullptr; p = p->link)
        std::printf("%d,%.2f\n", p->number, static_cast<double>(p->value));
}

int main() {
    node *head = static_cast<node *>(std::malloc(sizeof(node)));
    head->link = nullptr;
    create(head, 2);
    output(head);
    return 0;
}
