#pragma once

#include "viewer/RtfReader.h"

class QTextDocument;

namespace velmora {

// Replaces a text document's content with a read RTF document: one block per
// paragraph with its alignment and tab stops (twips at the screen's logical
// resolution), one fragment per run with its format. A
// document read as plain text goes in as plain text.
void fillTextDocument(QTextDocument& target, const RtfDocument& source);

} // namespace velmora
