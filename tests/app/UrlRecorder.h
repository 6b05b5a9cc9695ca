#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

namespace broadsider::testing {

// Takes the place of the browser while it lives: every address the program asks the
// desktop to open is recorded instead.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }

private:
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "file"};
};

}  // namespace broadsider::testing
