#include "page.h"

int main() {
    dom::start();
    // Lives as long as the page: the browser keeps calling into it after main returns.
    static Page page;
    page.show();
}
