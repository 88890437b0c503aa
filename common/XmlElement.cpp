/*
 * Keeps element trees as shared records: each XmlElement handle holds a shared pointer to an
 * XmlElementData record, which holds its children by handle and its parent only by weak reference,
 * so a child never keeps its parent alive. Each adding function appends to one of four lists and
 * records the item in an order list, so a reader can replay children, texts, unparsed sections and
 * attributes in the sequence they were added. The reading functions give an empty handle, nothing,
 * null or zero for an empty handle or an index out of range. One file-wide growth step decides
 * whether xmlTrimArrays releases spare capacity.
 */
#include "common/XmlElement.h"

#include <algorithm>

// The record behind a handle; handles that share it see each other's changes.
struct XmlElementData {
    std::optional<std::string> name; // none for the document node
    bool declaration = false;
    std::weak_ptr<XmlElementData> parent;
    std::vector<XmlElement> children;
    std::vector<std::string> texts;
    std::vector<XmlClearItem> clearItems;
    std::vector<XmlAttribute> attributes;
    // One entry per added item, index * 4 + kind, so index 2 of a kind numbered 1 is stored as 9;
    // the entry divided by 4 gives the index and the remainder gives the kind.
    std::vector<int32_t> order;

    XmlElementData() = default;
    // Records are never copied, only shared through handles.
    XmlElementData(const XmlElementData&) = delete;
    XmlElementData& operator=(const XmlElementData&) = delete;
    ~XmlElementData();
};

// The route to a handle's record and to a handle built from a record.
struct XmlElementAccess {
    static std::shared_ptr<XmlElementData>& data(XmlElement& e) { return e.data_; }
    static const std::shared_ptr<XmlElementData>& data(const XmlElement& e) { return e.data_; }
    static XmlElement make(std::shared_ptr<XmlElementData> d) { return XmlElement(std::move(d)); }
};

// Takes the subtree apart without recursion, so a tree nested a million deep
// is freed as safely as a flat one. Only records this one holds alone are
// opened up; a child that another handle still holds just loses a reference.
XmlElementData::~XmlElementData()
{
    if (children.empty())
        return;
    std::vector<std::shared_ptr<XmlElementData>> pending;
    for (XmlElement& child : children)
        pending.push_back(std::move(XmlElementAccess::data(child)));
    children.clear();
    while (!pending.empty()) {
        std::shared_ptr<XmlElementData> record = std::move(pending.back());
        pending.pop_back();
        if (record && record.use_count() == 1) {
            for (XmlElement& child : record->children)
                pending.push_back(std::move(XmlElementAccess::data(child)));
            // Emptying the list here means the record's own destructor, run when it leaves scope
            // at the end of this pass, stops at the early return instead of recursing.
            record->children.clear();
        }
    }
}

namespace {

// Shared by every element and read only by xmlTrimArrays; below 2, trimming stays off.
int growthStep = 0;

const XmlElementData* get(const XmlElement& e)
{
    return XmlElementAccess::data(e).get();
}
XmlElementData* get(XmlElement& e)
{
    return XmlElementAccess::data(e).get();
}

// Called before the push, so index is the new item's position in its list.
void addOrder(XmlElementData& d, size_t index, XmlItemKind kind)
{
    d.order.push_back(static_cast<int32_t>(index * 4 + static_cast<size_t>(kind)));
}

template <class T> bool inRange(const std::vector<T>& v, int index)
{
    return index >= 0 && static_cast<size_t>(index) < v.size();
}

} // namespace

int xmlGrowthStep()
{
    return growthStep;
}
void xmlSetGrowthStep(int step)
{
    // A negative step is stored as 0.
    growthStep = std::max(step, 0);
}

// The new record is not put into the parent's child list; xmlAddChild does that. An absent name
// makes a nameless record, as for the document node.
XmlElement xmlNewElementData(const XmlElement& parent, XmlText name, bool declaration)
{
    auto d = std::make_shared<XmlElementData>();
    if (name)
        d->name.emplace(*name);
    d->declaration = declaration;
    d->parent = XmlElementAccess::data(parent);
    return XmlElementAccess::make(std::move(d));
}

XmlElement xmlAddChild(XmlElement& element, XmlText name, bool declaration)
{
    XmlElementData* d = get(element);
    // A child needs a name; without one, nothing is added and the empty handle is returned.
    if (!d || !name)
        return {};
    XmlElement child = xmlNewElementData(element, name, declaration);
    addOrder(*d, d->children.size(), XmlKindChild);
    d->children.push_back(child);
    return child;
}

void xmlAddAttribute(XmlElement& element, XmlText name, std::optional<std::string_view> value)
{
    XmlElementData* d = get(element);
    if (!d || !name)
        return;
    addOrder(*d, d->attributes.size(), XmlKindAttribute);
    // A value left absent marks an attribute written without one, which differs from an empty
    // value.
    XmlAttribute& a = d->attributes.emplace_back();
    a.name.assign(*name);
    if (value)
        a.value.emplace(*value);
}

void xmlAddText(XmlElement& element, XmlText text)
{
    XmlElementData* d = get(element);
    if (!d || !text)
        return;
    addOrder(*d, d->texts.size(), XmlKindText);
    d->texts.emplace_back(*text);
}

void xmlAddClear(XmlElement& element, XmlText text, std::string_view opening, std::string_view closing)
{
    XmlElementData* d = get(element);
    if (!d || !text)
        return;
    addOrder(*d, d->clearItems.size(), XmlKindClear);
    d->clearItems.push_back(XmlClearItem{std::string(*text), opening, closing});
}

void xmlTrimArrays(XmlElement& element)
{
    XmlElementData* d = get(element);
    if (!d || growthStep < 2)
        return;
    d->children.shrink_to_fit();
    d->texts.shrink_to_fit();
    d->clearItems.shrink_to_fit();
    d->attributes.shrink_to_fit();
    d->order.shrink_to_fit();
}

void xmlSetElementName(XmlElement& element, XmlText name)
{
    XmlElementData* d = get(element);
    if (!d)
        return;
    if (name)
        d->name.emplace(*name);
    else
        d->name.reset();
}

XmlText xmlElementName(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    if (!d || !d->name)
        return std::nullopt;
    // The view points into the record and lasts until the name is set again or the record is
    // freed.
    return std::string_view(*d->name);
}

int xmlChildCount(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    return d ? static_cast<int>(d->children.size()) : 0;
}

XmlElement xmlChildAt(const XmlElement& element, int index)
{
    const XmlElementData* d = get(element);
    if (!d || !inRange(d->children, index))
        return {};
    return d->children[static_cast<size_t>(index)];
}

int xmlAttributeCount(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    return d ? static_cast<int>(d->attributes.size()) : 0;
}

XmlText xmlAttributeName(const XmlElement& element, int index)
{
    const XmlElementData* d = get(element);
    if (!d || !inRange(d->attributes, index))
        return std::nullopt;
    return std::string_view(d->attributes[static_cast<size_t>(index)].name);
}

XmlText xmlAttributeValue(const XmlElement& element, int index)
{
    const XmlElementData* d = get(element);
    if (!d || !inRange(d->attributes, index))
        return std::nullopt;
    const auto& value = d->attributes[static_cast<size_t>(index)].value;
    if (!value)
        return std::nullopt;
    return std::string_view(*value);
}

bool xmlIsDeclaration(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    return d && d->declaration;
}

bool xmlIsEmpty(const XmlElement& element)
{
    return get(element) == nullptr;
}

int xmlItemCount(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    if (!d)
        return 0;
    // All four lists together, so this equals the size of the order list.
    return static_cast<int>(d->children.size() + d->texts.size() + d->clearItems.size() + d->attributes.size());
}

int xmlTextCount(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    return d ? static_cast<int>(d->texts.size()) : 0;
}

XmlText xmlTextAt(const XmlElement& element, int index)
{
    const XmlElementData* d = get(element);
    if (!d || !inRange(d->texts, index))
        return std::nullopt;
    return std::string_view(d->texts[static_cast<size_t>(index)]);
}

int xmlClearCount(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    return d ? static_cast<int>(d->clearItems.size()) : 0;
}

const XmlClearItem* xmlClearAt(const XmlElement& element, int index)
{
    const XmlElementData* d = get(element);
    if (!d || !inRange(d->clearItems, index))
        return nullptr;
    // The pointer points into the list, which a later xmlAddClear on this element may move.
    return &d->clearItems[static_cast<size_t>(index)];
}

std::span<const int32_t> xmlOrder(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    if (!d)
        return {};
    // Adding any item to this element can move the list, so the span should not be held past that.
    return d->order;
}

XmlElement xmlParent(const XmlElement& element)
{
    const XmlElementData* d = get(element);
    if (!d)
        return {};
    // Empty when the parent record is already freed or the element was made with an empty parent.
    return XmlElementAccess::make(d->parent.lock());
}
