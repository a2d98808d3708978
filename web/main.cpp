#include "page.h"

int main() {
    // Lives as long as the page: the browser keeps calling into it after main returns.
    static Page page;
    page.show();
}
