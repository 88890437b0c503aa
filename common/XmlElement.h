#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text of the tree, or none. Names and values can be absent (the document
// node has no name, an attribute written without "=" has no value), and an
// absent text must stay distinguishable from an empty one: std::nullopt is
// "null", an engaged empty view is "". Views point into the tree and stay
// valid while the element's record lives.
using XmlText = std::optional<std::string_view>;

struct XmlElementData;

// Counted handle to one element of a parsed tree. Handles are values: a copy
// shares the record, and the record (with every child only it holds) goes
// when the last handle to it goes. The default handle is the empty element:
// it stands for no element, and every accessor answers it with null, 0 or
// another empty element, so a chain of lookups never fails.
//
// The handle operations are the value semantics: xmlElementInit is the
// default constructor, xmlElementCopy the copy constructor, xmlElementAssign
// the copy assignment, xmlElementDestroy the destructor and
// xmlElementRelease release().
class XmlElement {
public:
    XmlElement() = default;

    // Gives up this handle's reference; the handle becomes the empty element.
    void release() { data_.reset(); }

    // Handles (and the parent's child slot) that share the record; 0 when empty.
    long referenceCount() const { return data_.use_count(); }

    // True when both handles refer to the same record (or both are empty).
    bool sameAs(const XmlElement& other) const { return data_ == other.data_; }

private:
    friend struct XmlElementAccess;
    explicit XmlElement(std::shared_ptr<XmlElementData> data) : data_(std::move(data)) {}

    std::shared_ptr<XmlElementData> data_;
};

struct XmlAttribute {
    std::string name;
    std::optional<std::string> value; // none for an attribute without a value
};

// An unparsed section (comment, character data section, document type ...).
// The opening and closing strings are the parser's fixed table entries.
struct XmlClearItem {
    std::string text; // what lies between the opening and the closing string
    std::string_view opening;
    std::string_view closing;
};

// Kinds of the order array: each entry is index * 4 + kind, in document order.
enum XmlItemKind : int32_t { XmlKindChild = 0, XmlKindAttribute = 1, XmlKindText = 2, XmlKindClear = 3 };

// Growth step of the tree: 50 while a parse runs, 0 otherwise. While it is 2
// or more, xmlTrimArrays shrinks a completed element's arrays to their exact
// sizes. The arrays themselves grow as vectors do (geometrically), which keeps
// appends linear for an element with millions of children and costs an open
// element no more than twice what it holds.
int xmlGrowthStep();
void xmlSetGrowthStep(int step);

// Building (the parser's operations).
XmlElement xmlNewElementData(const XmlElement& parent, XmlText name, bool declaration);
// Null name: nothing is added and the empty element is returned.
XmlElement xmlAddChild(XmlElement& element, XmlText name, bool declaration);
// Null name: nothing. A null value is an attribute without a value.
void xmlAddAttribute(XmlElement& element, XmlText name, std::optional<std::string_view> value);
// Null text: nothing.
void xmlAddText(XmlElement& element, XmlText text);
// Null text: nothing. The opening and closing strings must outlive the tree.
void xmlAddClear(XmlElement& element, XmlText text, std::string_view opening, std::string_view closing);
void xmlTrimArrays(XmlElement& element);
void xmlSetElementName(XmlElement& element, XmlText name);

// Reading. Every accessor answers the empty element, and an index out of
// range, with null, 0 or the empty element.
XmlText xmlElementName(const XmlElement& element);
int xmlChildCount(const XmlElement& element);
XmlElement xmlChildAt(const XmlElement& element, int index);
int xmlAttributeCount(const XmlElement& element);
XmlText xmlAttributeName(const XmlElement& element, int index);
XmlText xmlAttributeValue(const XmlElement& element, int index); // null also for no value
bool xmlIsDeclaration(const XmlElement& element);                // opened with "<?"
bool xmlIsEmpty(const XmlElement& element);                      // true only for the empty element
int xmlItemCount(const XmlElement& element);                     // children + texts + clears + attributes
int xmlTextCount(const XmlElement& element);
XmlText xmlTextAt(const XmlElement& element, int index);
int xmlClearCount(const XmlElement& element);
const XmlClearItem* xmlClearAt(const XmlElement& element, int index); // null out of range
std::span<const int32_t> xmlOrder(const XmlElement& element);
// The parent while it lives; the empty element at the top and after the parent has gone.
XmlElement xmlParent(const XmlElement& element);
