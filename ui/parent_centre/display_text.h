#pragma once
// A term's text as the parent centre shows it: the current language, right-to-left text fixed
// for display, numbers kept in their order. A term without a translation gives what the
// localisation package returns for it.
#include <string>
#include <string_view>

namespace Tamblin::UI {

std::string DisplayTranslation(std::string_view term);

}  // namespace Tamblin::UI
