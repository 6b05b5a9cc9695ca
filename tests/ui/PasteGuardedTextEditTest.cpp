#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

#include "ui/widgets/PasteGuardedTextEdit.h"

namespace broadsider {
namespace {

// Opens the paste path of the text edit to the test.
class PastingTextEdit : public PasteGuardedTextEdit {
public:
    using PasteGuardedTextEdit::canInsertFromMimeData;
    using PasteGuardedTextEdit::insertFromMimeData;
};

// An empty clipboard comes as no data or as data without formats: nothing is pasted and
// the text stays. Real text is still pasted.
TEST(PasteGuardedTextEdit, PastesOnlyWhatTheClipboardHolds) {
    auto withText = std::make_unique<QMimeData>();
    withText->setText(QStringLiteral(" and more"));
    const QMimeData withoutFormats;
    const struct {
        const char* source;
        const QMimeData* data;
        bool pastes;
    } cases[] = {{"no data", nullptr, false}, {"no formats", &withoutFormats, false}, {"text", withText.get(), true}};
    for (const auto& c : cases) {
        PastingTextEdit text;
        text.setPlainText(QStringLiteral("agreement"));
        text.moveCursor(QTextCursor::End);
        EXPECT_EQ(text.canInsertFromMimeData(c.data), c.pastes) << c.source;
        text.insertFromMimeData(c.data);
        EXPECT_EQ(text.toPlainText(), c.pastes ? QStringLiteral("agreement and more") : QStringLiteral("agreement"))
            << c.source;
    }
}

}  // namespace
}  // namespace broadsider
