#pragma once
// The wizard's pages as descriptions: for each page number the controls it shows,
// bound to the wizard's values. Built again whenever a choice on the page reshapes it.
#include <vector>

#include "editor/quick_wizard_page_items_win32.h"

// Empty for a page this window cannot show.
std::vector<PageItem> BuildPage(int page, PageEnv& env);
bool PageBuilt(int page);
