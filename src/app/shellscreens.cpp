/*
 * Converts the game's file filters to Qt's form and shows the QtScreens' open-file, help and about
 * screens over the main frame.
 */
#include "app/shellscreens.h"

#include <QFileDialog>
#include <QStringList>

#include "app/frmabout.h"
#include "app/hlpfrm.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"

namespace korvanta {

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // The string is read as (description, patterns) pairs. A last part without a partner is
    // dropped because of the i + 1 bound. For example, "Jpeg File (*.jpg)|*.jpg" becomes "Jpeg
    // File (*.jpg *.JPG)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // The patterns are listed again from the pair's second half.
        const int open = description.lastIndexOf(QLatin1Char('('));
        // Only a '(' after the first character cuts the description, so a description with none,
        // or one that starts with '(', is kept whole.
        if (open > 0) description = description.left(open).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = p.trimmed();
            // The contains checks keep each spelling once: "*.jpg;*.JPG" gives two patterns, and
            // "*.BMP" gives one.
            if (!patterns.contains(trimmed)) patterns << trimmed;
            if (!patterns.contains(trimmed.toUpper())) patterns << trimmed.toUpper();
        }
        entries << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::string QtScreens::openFileDialog(const std::string& title, const std::string& filter) {
    // A cancelled dialog returns an empty QString, which comes back as an empty std::string.
    return QFileDialog::getOpenFileName(frm_, QString::fromStdString(title), QString(),
                                        QtFileFilter(filter))
        .toStdString();
}

void QtScreens::showHelp() {
    ShowHlpFrm(frm_);
}

void QtScreens::showAbout() {
    ShowFrmAbout();
}

} // namespace korvanta
