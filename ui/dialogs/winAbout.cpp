#include "winAbout.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>

#include "MakerSettings.h"
#include "ProgramName.h"
#include "SecondaryWindowFrame.h"
#include "ui/widgets/WindowPlacement.h"
#include "SecondaryWindows.h"
#include "app/ProgramIdentity.h"

namespace broadsider {

namespace {

const QString Credits =
    QStringLiteral("By %1\nCopyright \u00A9 2026").arg(QString::fromUtf8(ProgramIdentity::Organisation));

QFont SystemFont(int points, bool bold = false) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& box, const QString& designedText) {
    auto* label = new QLabel(designedText, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Where the system font is wider than the one the window was designed with, a button
// grows evenly about its designed centre until its caption fits, rather than cutting it.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& box, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(SystemFont(12, true));
    QRect fitted = box;
    const int missing = button->sizeHint().width() - box.width();
    if (missing > 0) fitted.adjust(-(missing + 1) / 2, 0, (missing + 1) / 2, 0);
    button->setGeometry(fitted);
    return button;
}

// The application's version as major.minor.patch; the further numbers are not shown.
QString ShownVersion() {
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3").arg(version.majorVersion()).arg(version.minorVersion()).arg(version.microVersion());
}

}  // namespace

winAbout::winAbout(const QImage& donationPicture, QWidget* parent)
    : QDialog(parent, TitleBarOnly(Qt::Dialog)) {
    setWindowTitle(tr("About"));
    setFixedSize(234, 398);
    CreateControls();
    PlaceOnScreenWhenFirstShown(*this);
    Event_Opening(donationPicture);
}

void winAbout::CreateControls() {
    lblProgramName = MakeLabel(this, "lblProgramName", {10, 7, 212, 35}, tr("Program Name"));
    lblProgramName->setFont(SystemFont(20));
    SetTextColor(lblProgramName, Qt::black);

    lblVersionNumber = MakeLabel(this, "lblVersionNumber", {10, 54, 212, 27}, tr("Version Number"));
    lblVersionNumber->setFont(SystemFont(16));
    SetTextColor(lblVersionNumber, Qt::black);

    lblCopywrite = MakeLabel(this, "lblCopywrite", {10, 93, 212, 59}, tr("Copywrite Information"));
    lblCopywrite->setFont(SystemFont(12));
    lblCopywrite->setWordWrap(true);
    lblCopywrite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(lblCopywrite, Qt::black);

    Button1 = MakeButton(this, "Button1", {81, 356, 80, 22}, tr("OK"));
    Button1->setDefault(true);   // Enter answers OK
    connect(Button1, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

    lblLink = MakeLabel(this, "lblLink", {20, 198, 200, 20}, QString::fromLatin1(MakerSettings::WebSite));
    QFont linkFont;   // the system font at its own size
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    SetTextColor(lblLink, QColor(0, 0, 255));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);

    imgDonate = MakeLabel(this, "imgDonate", {24, 239, 190, 105}, QString());
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->installEventFilter(this);

    btnLicense = MakeButton(this, "btnLicense", {52, 164, 130, 22}, tr("License Agreement"));
    connect(btnLicense, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);
}

void winAbout::Event_Opening(const QImage& donationPicture) {
    lblProgramName->setText(ProgramName());
    lblVersionNumber->setText(ShownVersion());
    lblCopywrite->setText(Credits);
    ShowStretchedPicture(donationPicture);
}

// The picture fills the whole view; its aspect ratio is not kept. It is drawn at the
// screen's pixel density so that it stays sharp on high-resolution displays.
void winAbout::ShowStretchedPicture(const QImage& picture) {
    if (picture.isNull()) return;
    const qreal ratio = devicePixelRatioF();
    QImage stretched(imgDonate->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    {
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(stretched.rect(), picture, picture.rect());
    }
    stretched.setDevicePixelRatio(ratio);
    imgDonate->setPixmap(QPixmap::fromImage(stretched));
}

bool winAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == lblLink) return lblLink_MouseDown(at.x(), at.y());
        if (watched == imgDonate) return imgDonate_MouseDown(at.x(), at.y());
    }
    return QDialog::eventFilter(watched, event);
}

void winAbout::Button1_Pressed() {
    hide();
}

void winAbout::btnLicense_Pressed() {
    ShowLicenseWindow(parentWidget());
}

bool winAbout::lblLink_MouseDown(int, int) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerSettings::WebSite)));
    return false;
}

bool winAbout::imgDonate_MouseDown(int, int) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerSettings::DonationPage)));
    return false;
}

}  // namespace broadsider
