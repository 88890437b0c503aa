/*
 * Tests the reference-counted XML element tree that xmlParseString builds: accessors that answer
 * the empty element with nothing, out-of-range indices, attributes with and without values, copies
 * sharing one record, the order array that interleaves children, attributes, text and comment-like
 * clear items, building by hand, array growth and freeing a very deep tree. Each XmlElement handle
 * counts toward its record's reference count, as does a parent's child slot. Releasing the top
 * leaves its children alive but without a parent.
 */
#include "common/XmlDomParser.h"
#include "common/XmlElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Parses with an empty second argument and reports any nonzero result code as a test failure,
// printing the text, but still returns whatever element came back.
XmlElement parse(std::string_view text)
{
    XmlParseResult result;
    XmlElement e = xmlParseString(text, "", result);
    EXPECT_EQ(static_cast<int>(result.code), 0) << text;
    return e;
}

// Copies the order sequence into a vector so expected values can be compared and printed by
// EXPECT_EQ.
std::vector<int32_t> orderOf(const XmlElement& e)
{
    const auto order = xmlOrder(e);
    return {order.begin(), order.end()};
}

} // namespace

TEST(XmlElement, EmptyElementAnswersEveryAccessorWithNothing)
{
    // A default-constructed element holds no record, so every accessor must answer it with zero,
    // nullopt, nullptr or another empty element.
    const XmlElement empty;
    EXPECT_TRUE(xmlIsEmpty(empty));
    EXPECT_EQ(xmlElementName(empty), std::nullopt);
    EXPECT_EQ(xmlChildCount(empty), 0);
    EXPECT_TRUE(xmlIsEmpty(xmlChildAt(empty, 0)));
    EXPECT_EQ(xmlAttributeCount(empty), 0);
    EXPECT_EQ(xmlAttributeName(empty, 0), std::nullopt);
    EXPECT_EQ(xmlAttributeValue(empty, 0), std::nullopt);
    EXPECT_FALSE(xmlIsDeclaration(empty));
    EXPECT_EQ(xmlItemCount(empty), 0);
    EXPECT_EQ(xmlTextCount(empty), 0);
    EXPECT_EQ(xmlTextAt(empty, 0), std::nullopt);
    EXPECT_EQ(xmlClearCount(empty), 0);
    EXPECT_EQ(xmlClearAt(empty, 0), nullptr);
    EXPECT_TRUE(xmlOrder(empty).empty());
    EXPECT_TRUE(xmlIsEmpty(xmlParent(empty)));
    EXPECT_EQ(empty.referenceCount(), 0);
    // A chain of lookups through nothing stays safe.
    EXPECT_EQ(xmlElementName(xmlChildAt(xmlChildAt(empty, 3), 1)), std::nullopt);
}

TEST(XmlElement, ChildIndexOutOfRangeGivesTheEmptyElement)
{
    const XmlElement a = parse("<a><b/><c/></a>");
    ASSERT_EQ(xmlChildCount(a), 2);
    EXPECT_EQ(xmlElementName(xmlChildAt(a, 1)), "c");
    // Covers one past the end, a negative index and one far out of range; each gives an empty
    // element rather than an error.
    for (const int index : {2, -1, 1000}) {
        const XmlElement child = xmlChildAt(a, index);
        EXPECT_TRUE(xmlIsEmpty(child)) << index;
        EXPECT_EQ(xmlElementName(child), std::nullopt);
        EXPECT_EQ(xmlChildCount(child), 0);
        EXPECT_EQ(xmlAttributeCount(child), 0);
        EXPECT_EQ(xmlItemCount(child), 0);
    }
}

TEST(XmlElement, AttributeWithoutValueIsNullAndEmptyValueIsNot)
{
    // plays has no '=' so its value is nullopt, while empty="" gives an empty string; the two must
    // stay distinct.
    const XmlElement drive = parse("<drive vh=\"V\" plays empty=\"\"/>");
    ASSERT_EQ(xmlAttributeCount(drive), 3);
    EXPECT_EQ(xmlAttributeName(drive, 0), "vh");
    EXPECT_EQ(xmlAttributeValue(drive, 0), "V");
    EXPECT_EQ(xmlAttributeName(drive, 1), "plays");
    EXPECT_EQ(xmlAttributeValue(drive, 1), std::nullopt);
    EXPECT_EQ(xmlAttributeName(drive, 2), "empty");
    EXPECT_EQ(xmlAttributeValue(drive, 2), std::string_view(""));
    EXPECT_EQ(xmlAttributeName(drive, 3), std::nullopt);
    EXPECT_EQ(xmlAttributeValue(drive, -1), std::nullopt);
}

TEST(XmlElement, ChildOutlivesTheReleasedTopWithoutParent)
{
    XmlElement top = parse("<fbgame><drive vh=\"H\"><play/></drive></fbgame>");
    XmlElement drive = xmlChildAt(top, 0);
    EXPECT_TRUE(xmlParent(drive).sameAs(top));
    EXPECT_EQ(drive.referenceCount(), 2); // the parent's slot and this handle

    // Releasing the top drops only that handle's hold and the parent's slot; the drive record
    // survives on its own handle's count, and its parent link reads as empty afterward.
    top.release();
    EXPECT_TRUE(xmlIsEmpty(top));
    EXPECT_EQ(drive.referenceCount(), 1);
    EXPECT_EQ(xmlElementName(drive), "drive");
    EXPECT_EQ(xmlAttributeValue(drive, 0), "H");
    EXPECT_EQ(xmlElementName(xmlChildAt(drive, 0)), "play");
    EXPECT_TRUE(xmlIsEmpty(xmlParent(drive)));
}

TEST(XmlElement, CopiesShareTheRecordAndAssignmentGivesItUp)
{
    const XmlElement a = parse("<a/>");
    XmlElement b = parse("<b/>");
    EXPECT_EQ(a.referenceCount(), 1);
    XmlElement copy = a;
    EXPECT_EQ(a.referenceCount(), 2);
    EXPECT_TRUE(copy.sameAs(a));
    // Assignment gives up a's record before taking b's, so a drops back to 1 and b rises to 2.
    copy = b;
    EXPECT_EQ(a.referenceCount(), 1);
    EXPECT_EQ(b.referenceCount(), 2);
    // Self-assignment must leave the count unchanged rather than release the record and take it
    // again.
    copy = copy;
    EXPECT_EQ(b.referenceCount(), 2);
    copy.release();
    EXPECT_EQ(b.referenceCount(), 1);
}

TEST(XmlElement, OrderArrayFollowsDocumentOrder)
{
    // One attribute, one text, one child: attribute 0, text 0, child 0.
    EXPECT_EQ(orderOf(parse("<a x=\"1\">text<b/></a>")), (std::vector<int32_t>{1, 2, 0}));

    // The expected values fit index times four plus a kind (0 child, 1 attribute, 2 text, 3 clear
    // item): p and q are attributes 0 and 1 (1, 5), t1 is text 0 (2), b child 0 (0), t2 text 1
    // (6), c child 1 (4), the comment clear item 0 (3), d child 2 (8).
    const XmlElement mixed = parse("<a p q=\"2\">t1<b/>t2<c/><!--note--><d/></a>");
    EXPECT_EQ(orderOf(mixed), (std::vector<int32_t>{1, 5, 2, 0, 6, 4, 3, 8}));
    EXPECT_EQ(xmlItemCount(mixed), 8);
    EXPECT_EQ(xmlTextAt(mixed, 1), "t2");
    ASSERT_NE(xmlClearAt(mixed, 0), nullptr);
    EXPECT_EQ(xmlClearAt(mixed, 0)->text, "note");
    EXPECT_EQ(xmlClearAt(mixed, 0)->opening, "<!--");
    EXPECT_EQ(xmlClearAt(mixed, 0)->closing, "-->");
}

TEST(XmlElement, BuildingIgnoresNullItems)
{
    // Starts a root under the empty parent XmlElement(); null names or texts passed to the add
    // functions are dropped without adding any item.
    XmlElement root = xmlNewElementData(XmlElement(), "root", false);
    EXPECT_TRUE(xmlIsEmpty(xmlAddChild(root, std::nullopt, false)));
    xmlAddAttribute(root, std::nullopt, "v");
    xmlAddText(root, std::nullopt);
    xmlAddClear(root, std::nullopt, "<!--", "-->");
    EXPECT_EQ(xmlItemCount(root), 0);
    EXPECT_TRUE(xmlOrder(root).empty());

    XmlElement child = xmlAddChild(root, "decl", true);
    EXPECT_TRUE(xmlIsDeclaration(child));
    EXPECT_TRUE(xmlParent(child).sameAs(root));
    // An empty string is not null, so it is stored as text 0.
    xmlAddText(root, "");
    EXPECT_EQ(xmlTextAt(root, 0), std::string_view(""));
    xmlSetElementName(root, "renamed");
    EXPECT_EQ(xmlElementName(root), "renamed");
    xmlSetElementName(root, std::nullopt);
    EXPECT_EQ(xmlElementName(root), std::nullopt);

    // Building on the empty element adds nothing anywhere.
    XmlElement empty;
    EXPECT_TRUE(xmlIsEmpty(xmlAddChild(empty, "x", false)));
    xmlAddText(empty, "x");
    EXPECT_EQ(xmlItemCount(empty), 0);
}

TEST(XmlElement, ManyItemsGrowPastTheStep)
{
    XmlElement root = xmlNewElementData(XmlElement(), "root", false);
    // With a step of 50, 120 children make the arrays grow more than once; the step is set without
    // an element, so it is put back to 0 to keep it out of later tests.
    xmlSetGrowthStep(50);
    for (int i = 0; i < 120; ++i)
        xmlAddChild(root, "c", false);
    xmlTrimArrays(root);
    xmlSetGrowthStep(0);
    EXPECT_EQ(xmlChildCount(root), 120);
    EXPECT_EQ(xmlOrder(root).size(), 120u);
    // Child 119 is the last entry and sits at 119 * 4, matching index times four for a child.
    EXPECT_EQ(xmlOrder(root)[119], 119 * 4);
    EXPECT_EQ(xmlGrowthStep(), 0);
}

TEST(XmlElement, DeepTreeIsFreedWithoutRecursion)
{
    XmlElement top = xmlNewElementData(XmlElement(), "a", false);
    XmlElement node = top;
    // Builds a chain a million elements deep, each new child becoming the next parent.
    for (int i = 0; i < 1'000'000; ++i)
        node = xmlAddChild(node, "a", false);
    // Dropping node first leaves top as the only handle, so its release must free the whole chain.
    node.release();
    top.release(); // would overflow the call stack if each record freed its children recursively
    EXPECT_TRUE(xmlIsEmpty(top));
}
