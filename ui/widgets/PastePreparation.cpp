#include "PastePreparation.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "LayoutLoad.h"
#include "MarkupLoad.h"

namespace broadsider {

namespace {

struct SourceText {
    QString text;
    TextForm form;
};

// What Qt's own text edit would take from the source, save Markdown, which Qt would parse
// with its own rules for pictures and embedded HTML: it comes as the plain text it is.
std::optional<SourceText> TextOf(const QMimeData& source, TextForm form) {
    if (form == TextForm::Styled && source.hasHtml()) return SourceText{source.html(), TextForm::Styled};
    if (const QString text = source.text(); !text.isNull()) return SourceText{text, TextForm::Plain};
    const QString markdown = QStringLiteral("text/markdown");
    if (source.hasFormat(markdown)) return SourceText{QString::fromUtf8(source.data(markdown)), TextForm::Plain};
    return std::nullopt;
}

// Text that is too long before anything is built from it: markup past its own limit,
// plain text longer than the whole document may be, which it would all be part of.
std::optional<PasteLimit> LimitPassedBy(const SourceText& text) {
    const bool plain = text.form == TextForm::Plain;
    if (plain && text.text.size() > PasteLimits::MostLayoutCharacters) return PasteLimit::LayoutCharacters;
    if (!plain && text.text.size() > PasteLimits::MostMarkupCharacters) return PasteLimit::MarkupCharacters;
    return std::nullopt;
}

// Qt's importer reads only what lies between the fragment markers that browsers put on
// the clipboard (QTextHtmlImporter's constructor does the same); the scan has to read
// exactly what the parser will.
QString PartTheImporterReads(const QString& html) {
    const qsizetype start = html.indexOf(QLatin1String("<!--StartFragment-->"));
    if (start < 0) return html;
    const QLatin1String qt3Header("<meta name=\"qrichtext\" content=\"1\" />");
    const qsizetype end = html.indexOf(QLatin1String("<!--EndFragment-->"));
    const QString part = start < end ? html.mid(start, end - start) : html.mid(start);
    return html.contains(qt3Header) ? qt3Header + part : part;
}

QString WithoutStyleSheets(QString markup, const QList<TextStretch>& styleSheets) {
    for (auto sheet = styleSheets.rbegin(); sheet != styleSheets.rend(); ++sheet)
        markup.remove(sheet->start, sheet->length);
    return markup;
}

// The HTML parser asks the document it is given for linked and imported style sheets and
// background pictures; a plain QTextDocument would read a named file itself. This one
// answers every such request with nothing.
class InertResources : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Pictures in markup name files and addresses; to show one, Qt would read the file it
// names. They are left out.
void RemovePictures(QTextDocument& document) {
    std::vector<TextStretch> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (fragment.charFormat().isImageFormat()) pictures.push_back({fragment.position(), fragment.length()});
        }
    }
    QTextCursor cursor(&document);
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        cursor.setPosition(picture->start);
        cursor.setPosition(picture->start + picture->length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

QTextDocumentFragment WithoutPictures(const QTextDocumentFragment& content) {
    QTextDocument document;
    QTextCursor(&document).insertFragment(content);
    RemovePictures(document);
    return QTextDocumentFragment(&document);
}

// Style sheets cost the parser a walk over every element's ancestors for each of their
// rules, and are left out; the inline styles of the elements stay.
std::variant<QTextDocumentFragment, PasteLimit> FromMarkup(const QString& html, PasteOrigin origin) {
    const QString markup = PartTheImporterReads(html);
    const bool limited = origin == PasteOrigin::Outside;
    const MarkupLoad load =
        MeasureMarkup(markup, limited ? PasteLimits::MostElementDepths : std::numeric_limits<qint64>::max());
    if (limited) {
        if (const std::optional<PasteLimit> passed = LimitPassedBy(load)) return *passed;
    }
    InertResources resources;
    const QTextDocumentFragment content =
        QTextDocumentFragment::fromHtml(WithoutStyleSheets(markup, load.styleSheets), &resources);
    return load.pictures > 0 ? WithoutPictures(content) : content;
}

// The load of the target's document as it would be with the paste in place of the
// target's selection.
LayoutLoad LoadAfterPaste(const QTextDocumentFragment& paste, const QTextCursor& target) {
    const std::unique_ptr<QTextDocument> after(target.document()->clone());
    QTextCursor at(after.get());
    at.setPosition(target.anchor());
    at.setPosition(target.position(), QTextCursor::KeepAnchor);
    at.insertFragment(paste);
    return MeasureLayout(*after, PasteLimits::MostFontFamilies);
}

}  // namespace

std::variant<QTextDocumentFragment, PasteLimit> PreparePaste(const QMimeData& source, TextForm form,
                                                             const QTextCursor& target, PasteOrigin origin) {
    const std::optional<SourceText> text = TextOf(source, form);
    if (!text) return QTextDocumentFragment();
    const std::optional<PasteLimit> tooLong = origin == PasteOrigin::Outside ? LimitPassedBy(*text) : std::nullopt;
    if (tooLong) return *tooLong;

    QTextDocumentFragment paste;
    if (text->form == TextForm::Plain) {
        paste = QTextDocumentFragment::fromPlainText(text->text);
    } else {
        std::variant<QTextDocumentFragment, PasteLimit> markup = FromMarkup(text->text, origin);
        if (const PasteLimit* passed = std::get_if<PasteLimit>(&markup)) return *passed;
        paste = std::get<QTextDocumentFragment>(markup);
    }
    if (origin == PasteOrigin::Outside) {
        if (const std::optional<PasteLimit> passed = LimitPassedBy(LoadAfterPaste(paste, target))) return *passed;
    }
    return paste;
}

}  // namespace broadsider
