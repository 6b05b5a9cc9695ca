#pragma once

#include <QDialog>
#include <QImage>

#include <memory>

class QLabel;
class QPushButton;

namespace broadsider {

class ScaledLayout;

// The About window: the program's name, version and credits, links to the maker's web
// site and donation page, and the way to the licence agreement. It is built once,
// hidden; OK hides it again and the next showing brings back the same window. It opens at
// the largest scale of its design, up to 1, that fits its screen, and keeps that size.
class winAbout : public QDialog {
    Q_OBJECT

public:
    // donationPicture is shown stretched to the picture view; a null image leaves the
    // view empty.
    explicit winAbout(const QImage& donationPicture, QWidget* parent = nullptr);
    ~winAbout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Opening();
    void ShowStretchedPicture(const QImage& picture);

    void Button1_Pressed();
    void btnLicense_Pressed();
    bool lblLink_MouseDown(int x, int y);
    bool imgDonate_MouseDown(int x, int y);

    QImage mDonationPicture;
    std::unique_ptr<ScaledLayout> mLayout;
    QLabel* lblProgramName = nullptr;
    QLabel* lblVersionNumber = nullptr;
    QLabel* lblCopywrite = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* lblLink = nullptr;
    QLabel* imgDonate = nullptr;
    QPushButton* btnLicense = nullptr;
};

}  // namespace broadsider
