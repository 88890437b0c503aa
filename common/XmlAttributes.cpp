/*
 * Decodes into buffer_; the view stays valid until the next decode.
 */
#include "common/XmlAttributes.h"

#include "common/GalXml.h"

std::string_view DecodedValue::decoded(std::string_view raw)
{
    buffer_ = GalXmlDecode(raw);
    return buffer_;
}
