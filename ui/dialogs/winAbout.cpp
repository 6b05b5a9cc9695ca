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
#include "ui/widgets/LightDesign.h"
#include "ui/widgets/ScaledLayout.h"
#include "ui/widgets/WindowPlacement.h"
#include "SecondaryWindows.h"
#include "app/ProgramIdentity.h"

namespace broadsider {

namespace {

constexpr QSize DesignedSize(234, 398);
// Small enough for the window to fit a screen of 400 x 300 logical pixels (800 x 600 at
// scale factor 2) under its title bar.
constexpr double SmallestScale = 0.5;

const QString Credits =
    QStringLiteral("By %1\nCopyright \u00A9 2026").arg(QString::fromUtf8(ProgramIdentity::Organisation));

QFont SystemFont(int points, bool bold = false) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// A label's font is set before it joins the layout, which scales it from there.
QLabel* MakeLabel(ScaledLayout& layout, const char* name, const QRect& box, const QString& designedText,
                  const QFont& font, ScaledLayout::Overflow overflow = ScaledLayout::Overflow::ShrinkFont) {
    auto* label = new QLabel(designedText, &layout.Surface());
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    layout.Add(*label, box, overflow);
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Where the system font is wider than the one the window was designed with, a button
// grows evenly about its designed centre until its caption fits, rather than cutting it.
QPushButton* MakeButton(ScaledLayout& layout, const char* name, const QRect& box, const QString& caption) {
    auto* button = new QPushButton(caption, &layout.Surface());
    button->setObjectName(QLatin1String(name));
    button->setFont(SystemFont(12, true));
    layout.Add(*button, box, ScaledLayout::Overflow::GrowAboutCentre);
    return button;
}

// The application's version as major.minor.patch; the further numbers are not shown.
QString ShownVersion() {
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

}  // namespace

winAbout::winAbout(const QImage& donationPicture, QWidget* parent)
    : QDialog(parent, TitleBarOnly(Qt::Dialog)), mDonationPicture(donationPicture) {
    setWindowTitle(tr("About"));
    KeepLightDesign(*this);
    mLayout = std::make_unique<ScaledLayout>(*this, DesignedSize, SmallestScale);
    setFixedSize(DesignedSize);
    CreateControls();
    // The window keeps the size it opens at: the largest up to the design's that fits.
    PlaceOnScreenWhenFirstShown(*this, [this](const QRect& available, const QMargins& frame) {
        setFixedSize(ScaledSize(DesignedSize, FittingScale(DesignedSize, {}, frame, available, SmallestScale)));
        return size();
    });
    mLayout->OnScaleChanged([this](DesignScale) { ShowStretchedPicture(mDonationPicture); });
    Event_Opening();
}

winAbout::~winAbout() = default;

void winAbout::CreateControls() {
    ScaledLayout& layout = *mLayout;
    lblProgramName = MakeLabel(layout, "lblProgramName", {10, 7, 212, 35}, tr("Program Name"), SystemFont(20));
    SetTextColor(lblProgramName, Qt::black);

    lblVersionNumber = MakeLabel(layout, "lblVersionNumber", {10, 54, 212, 27}, tr("Version Number"), SystemFont(16));
    SetTextColor(lblVersionNumber, Qt::black);

    lblCopywrite = MakeLabel(layout, "lblCopywrite", {10, 93, 212, 59}, tr("Copywrite Information"), SystemFont(12),
                             ScaledLayout::Overflow::Ignore);
    lblCopywrite->setWordWrap(true);
    lblCopywrite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(lblCopywrite, Qt::black);

    Button1 = MakeButton(layout, "Button1", {81, 356, 80, 22}, tr("OK"));
    Button1->setDefault(true);  // Enter answers OK
    connect(Button1, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

    QFont linkFont;  // the system font at its own size
    linkFont.setUnderline(true);
    lblLink = MakeLabel(layout, "lblLink", {20, 198, 200, 20}, QString::fromLatin1(MakerSettings::WebSite), linkFont);
    SetTextColor(lblLink, QColor(0, 0, 255));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);

    imgDonate = MakeLabel(layout, "imgDonate", {24, 239, 190, 105}, QString(), font(), ScaledLayout::Overflow::Ignore);
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->installEventFilter(this);

    btnLicense = MakeButton(layout, "btnLicense", {52, 164, 130, 22}, tr("License Agreement"));
    connect(btnLicense, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);
}

void winAbout::Event_Opening() {
    lblProgramName->setText(ProgramName());
    lblVersionNumber->setText(ShownVersion());
    lblCopywrite->setText(Credits);
    mLayout->Apply();  // the texts are in: they are fitted to their labels
    ShowStretchedPicture(mDonationPicture);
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

void winAbout::Button1_Pressed() { hide(); }

void winAbout::btnLicense_Pressed() { ShowLicenseWindow(parentWidget()); }

bool winAbout::lblLink_MouseDown(int, int) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerSettings::WebSite)));
    return false;
}

bool winAbout::imgDonate_MouseDown(int, int) {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerSettings::DonationPage)));
    return false;
}

}  // namespace broadsider
