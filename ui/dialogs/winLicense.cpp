#include "winLicense.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

#include <algorithm>

#include "LicenseText.h"
#include "ProgramName.h"
#include "SecondaryWindowFrame.h"
#include "ui/main/ScreenReader.h"
#include "ui/widgets/LightDesign.h"
#include "ui/widgets/PasteGuardedTextEdit.h"
#include "ui/widgets/WindowPlacement.h"

namespace broadsider {

namespace {

// The designed layout: the text fills the window above a strip that holds OK, which
// keeps its distance from the bottom-right corner when the window is resized.
constexpr QSize DesignedSize(600, 576);
constexpr QRect DesignedOkBox(505, 543, 84, 24);
constexpr int TextBottomMargin = 576 - 537;
constexpr int OkRightMargin = 600 - (505 + 84);
constexpr int OkBottomMargin = 576 - (543 + 24);
constexpr int NoteLeft = 8;
constexpr int NoteGap = 8;  // between the note and OK

QFont OkButtonFont() {
    QFont font(QStringLiteral("Consolas"), 15, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);  // a monospaced stand-in where Consolas is missing
    return font;
}

}  // namespace

winLicense::winLicense(QWidget* parent) : QWidget(parent, TitleBarOnly(Qt::Window)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("License Agreement"));
    KeepLightDesign(*this);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignedSize);
    CreateControls();
    PlaceOnScreenWhenFirstShown(*this, DesignSizeOrSmaller(DesignedSize));
    Event_Opening();
}

void winLicense::CreateControls() {
    auto* text = new PasteGuardedTextEdit(this);
    txtLicense = text;
    txtLicense->setObjectName(QStringLiteral("txtLicense"));
    QFont textFont = txtLicense->font();
    textFont.setPointSize(14);
    txtLicense->setFont(textFont);
    QPalette textPalette = txtLicense->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, Qt::black);
    txtLicense->setPalette(textPalette);
    txtLicense->setFrameShape(QFrame::StyledPanel);
    txtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLicense->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtLicense->setLineWrapMode(QTextEdit::WidgetWidth);
    txtLicense->setAcceptRichText(true);
    txtLicense->setReadOnly(false);
    txtLicense->setTabChangesFocus(true);
    txtLicense->setFocusPolicy(Qt::ClickFocus);  // reachable by mouse, not in the tab order

    lblPasteNote = new QLabel(tr("Too large to paste here; the text is unchanged."), this);
    lblPasteNote->setObjectName(QStringLiteral("lblPasteNote"));
    lblPasteNote->hide();
    connect(text, &PasteGuardedTextEdit::PasteRefused, this, &winLicense::ShowPasteRefusedNote);
    connect(txtLicense, &QTextEdit::textChanged, lblPasteNote, &QWidget::hide);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(OkButtonFont());
    QPalette okPalette = btnOK->palette();
    okPalette.setColor(QPalette::Button, QColor(128, 255, 128));
    okPalette.setColor(QPalette::ButtonText, Qt::black);
    btnOK->setPalette(okPalette);
    btnOK->setAutoFillBackground(true);
    btnOK->setGeometry(DesignedOkBox);
    connect(btnOK, &QPushButton::clicked, this, &winLicense::btnOK_Pressed);
}

void winLicense::Event_Opening() { txtLicense->setPlainText(LicenseText(ProgramName())); }

void winLicense::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    txtLicense->setGeometry(0, 0, size.width(), size.height() - TextBottomMargin);
    btnOK->move(size.width() - OkRightMargin - btnOK->width(), size.height() - OkBottomMargin - btnOK->height());
    lblPasteNote->setGeometry(NoteLeft, btnOK->y(), std::max(0, btnOK->x() - NoteGap - NoteLeft), btnOK->height());
    QWidget::resizeEvent(event);
}

// The text area leaves Escape to its window, where it answers as OK does.
void winLicense::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        btnOK_Pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void winLicense::btnOK_Pressed() { close(); }

// Shown without taking the focus from the text; a screen reader hears it as the
// label's name changing, each time a paste is refused.
void winLicense::ShowPasteRefusedNote() {
    lblPasteNote->show();
    QAccessibleEvent refused(lblPasteNote, QAccessible::NameChanged);
    ScreenReader::Tell(refused);
}

}  // namespace broadsider
