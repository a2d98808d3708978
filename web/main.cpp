#include "page.h"
#include "setuplink.h"
#include "texts.h"

int main() {
    const texts::Language& language = SetupLink::openingLanguage();
    dom::start(language.halted, language.newVersion);
    // Lives as long as the page: the browser keeps calling into it after main returns.
    static Page page(language, SetupLink::openingPalette());
    page.show();
}
