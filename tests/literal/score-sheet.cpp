// score-sheet, the literal algorithm: every prompt and read in turn, each student's total added up, a
// bubble sort on the totals, then the table. The GBK text is written as byte escapes; a literal is split
// wherever an escape would otherwise run into the next character.
#include <cstdio>
#include <cstring>

// The prompts have no line end: each is shown before the read it announces waits.
static void prompt_done() {
    std::fflush(stdout);
}

static void input(int *n, int *m, char subject[][40], char name[][40], int score[][10]) {
    std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xb0\xe0\xbc\xb6\xd7\xdc\xc8\xcb\xca\xfd\xa3\xba");  // 请输入班级总人数：
    prompt_done();
    std::scanf("%d", n);
    std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xd1\xa7\xbf\xc6\xd7\xdc\xca\xfd\xa3\xba");  // 请输入学科总数：
    prompt_done();
    std::scanf("%d", m);
    for (int k = 1; k <= *m; k++) {
        std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xb5\xda"
                    "%d"
                    "\xbf\xc6\xd1\xa7\xbf\xc6\xc3\xfb\xb3\xc6:",  // 请输入第%d科学科名称:
                    k);
        prompt_done();
        std::scanf("%39s", subject[k - 1]);
    }
    for (int s = 1; s <= *n; s++) {
        std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xb5\xda"
                    "%d"
                    "\xb8\xf6\xd1\xa7\xc9\xfa\xd0\xd5\xc3\xfb\xa3\xba",  // 请输入第%d个学生姓名：
                    s);
        prompt_done();
        std::scanf("%39s", name[s - 1]);
        score[s - 1][*m] = 0;
        for (int j = 0; j < *m; j++) {
            std::printf("\xc7\xeb\xca\xe4\xc8\xeb"
                        "%s"
                        "\xcd\xac\xd1\xa7"
                        "%s"
                        "\xd1\xa7\xbf\xc6\xb3\xc9\xbc\xa8\xa3\xba",  // 请输入%s同学%s学科成绩：
                        name[s - 1], subject[j]);
            prompt_done();
            std::scanf("%d", &score[s - 1][j]);
            score[s - 1][*m] += score[s - 1][j];
        }
    }
}

static void sort(int *n, int *m, char name[][40], int score[][10]) {
    char t[40];
    int x;
    for (int p = 0; p < *n; p++)
        for (int j = 0; j < *n - p - 1; j++)
            if (score[j][*m] < score[j + 1][*m]) {
                x = score[j][*m];
                score[j][*m] = score[j + 1][*m];
                score[j + 1][*m] = x;
                std::strcpy(t, name[j]);
                std::strcpy(name[j], name[j + 1]);
                std::strcpy(name[j + 1], t);
                for (int k = 0; k < *m; k++) {
                    x = score[j][k];
                    score[j][k] = score[j + 1][k];
                    score[j + 1][k] = x;
                }
            }
}

static void output(int *n, int *m, char subject[][40], char name[][40], int score[][10]) {
    std::printf("\xd0\xd5\xc3\xfb\t");  // 姓名
    for (int j = 0; j < *m; j++)
        std::printf("%s\t", subject[j]);
    std::puts("\xd7\xdc\xb7\xd6");  // 总分
    for (int i = 0; i < *n; i++) {
        std::printf("%s\t", name[i]);
        for (int j = 0; j <= *m; j++)
            std::printf("%d\t", score[i][j]);
        std::printf("\n");
    }
}

int main() {
    int n = 0, m = 0;
    static char subject[100][40], name[100][40];
    static int score[100][10];
    input(&n, &m, subject, name, score);
    sort(&n, &m, name, score);
    output(&n, &m, subject, name, score);
    return 0;
}
