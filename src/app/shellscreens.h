#pragma once
// The file dialog's filter in Qt's form.
#include <QString>
#include <string>

namespace korvanta {

// "Jpeg File (*.jpg)|*.jpg|..." pairs of a description and its patterns, as the game gives
// them, become Qt's "Jpeg File (*.jpg *.JPG);;...": Linux names are case-sensitive, so each
// pattern also matches its upper-case spelling.
QString QtFileFilter(const std::string& filter);

} // namespace korvanta
