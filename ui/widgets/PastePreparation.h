#pragma once

#include <QTextDocumentFragment>

#include <variant>

#include "PasteLimits.h"

class QMimeData;
class QTextCursor;

namespace broadsider {

// Whether a text area takes styled text from a paste, or only its plain text.
enum class TextForm { Styled, Plain };

// Where pasted or dropped content comes from.
enum class PasteOrigin {
    Outside,      // the clipboard, the selection, or a drop from elsewhere
    MovedWithin,  // text dragged within the same document, which Qt has already taken out there
};

// The content of a paste or a drop, ready to insert at `target` in place of its selection:
// styled text where the source offers HTML and the text area takes it, plain text
// otherwise. Nothing in it makes Qt read a file or any other resource: the pictures and
// style sheets that markup names are left out. When the paste, or the document with it,
// would go past one of the paste limits, the answer is that limit instead. Text moved
// within the document is not held to the limits: refusing it would lose it, and moving
// text makes the document no larger.
std::variant<QTextDocumentFragment, PasteLimit> PreparePaste(const QMimeData& source, TextForm form,
                                                             const QTextCursor& target, PasteOrigin origin);

}  // namespace broadsider
