#pragma once

#include <QMimeData>
#include <QString>

#include <memory>

namespace broadsider::testing {

// What a program offers on the clipboard or in a drag: HTML (with no plain text beside it,
// so that the HTML is what a text area takes), or plain text.
inline std::unique_ptr<QMimeData> Html(const QString& html) {
    auto data = std::make_unique<QMimeData>();
    data->setHtml(html);
    return data;
}

inline std::unique_ptr<QMimeData> PlainText(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

}  // namespace broadsider::testing
