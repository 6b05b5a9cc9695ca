/*
 * Builds the licence agreement for a given program name, first as a list of lines and then as one
 * text. The licensor line and the disclaimer take the organisation name from the program's
 * identity, and the contact lines take the maker's web site and support address. Each heading is a
 * symbol followed by its title, and empty strings make the blank lines between sections.
 * LicenseText only joins what LicenseLines returns, so the two never differ in content.
 */
#include "LicenseText.h"

#include "MakerSettings.h"
#include "app/ProgramIdentity.h"

namespace broadsider {

namespace {

// Each heading starts with its symbol; two of them carry the emoji variation selector.
const QString PageSymbol = QString::fromUtf8("\U0001F4C4");
const QString LightBulbSymbol = QString::fromUtf8("\U0001F4A1");
const QString ScalesSymbol = QString::fromUtf8("\u2696\uFE0F");
const QString WarningSymbol = QString::fromUtf8("\u26A0\uFE0F");
const QString SpeechBalloonSymbol = QString::fromUtf8("\U0001F4AC");
const QString GlobeSymbol = QString::fromUtf8("\U0001F310");
const QString EnvelopeSymbol = QString::fromUtf8("\u2709\uFE0F");

const QString LineEnd = QStringLiteral("\n");  // the platform's line end
// Decoded from UTF-8 once, at start-up, and used both in the licensor line and in the disclaimer.
const QString Licensor = QString::fromUtf8(ProgramIdentity::Organisation);

}  // namespace

// The sections come in a fixed order: title, licensor, summary, terms, disclaimer and contact. The
// two adjacent literals of the data term make a single line.
QStringList LicenseLines(const QString& programName) {
    return {
        PageSymbol + " End-User License Agreement",
        "",
        "Software Title: " + programName,
        "Licensor: " + Licensor,
        "",
        "Please read these terms before you play. By using the software you accept them.",
        "",
        LightBulbSymbol + " In short: play it, share it unchanged, and enjoy it free of charge.",
        "",
        ScalesSymbol + " Terms of Use",
        " \u2022 You may install and play the software on any number of your own computers.",
        " \u2022 You may give unchanged copies to others, as long as you charge nothing for them.",
        " \u2022 You may not sell the software or pass off a changed copy as the original.",
        " \u2022 The software collects no personal data. It keeps its statistics and settings only on this "
        "computer, in ~/.local/share/broadsider/games.jsonl and ~/.config/broadsider/settings.ini (under "
        "$XDG_DATA_HOME and $XDG_CONFIG_HOME where those are set).",
        "",
        WarningSymbol + " Disclaimer",
        "The software is provided \"as-is\", without warranty of any kind; " + Licensor +
            " is not liable for any loss arising from its use.",
        "",
        SpeechBalloonSymbol + " Contact",
        "For donations, commercial licensing, or inquiries, please visit:",
        GlobeSymbol + " " + MakerSettings::WebSite,
        EnvelopeSymbol + " " + MakerSettings::SupportEmail,
    };
}

// Empty entries become blank lines, because a separator goes between each pair of neighbouring
// entries.
QString LicenseText(const QString& programName) { return LicenseLines(programName).join(LineEnd); }

}  // namespace broadsider
