// Intrusive lists and named nodes.
#include "foundation/named_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Item : ONamedNode {
    std::shared_ptr<int> Token;  // shows whether the item is alive
};
using ItemList = ONamedList_T<Item>;

std::unique_ptr<Item> MakeItem(const OString& name, int order = 0)
{
    auto item = std::make_unique<Item>();
    item->SetName(name);
    item->SetOrder(order);
    return item;
}

// Also checks that the backward links and the count agree with the forward links.
OString Names(const ItemList& list)
{
    OString names;
    const Item* previous = nullptr;
    for (const Item& item : list) {
        EXPECT_EQ(ItemList::GetPrev(item), previous);
        names += item.GetName() + ";";
        previous = &item;
    }
    EXPECT_EQ(list.GetTail(), previous);
    EXPECT_EQ(list.GetCount(), std::distance(list.begin(), list.end()));
    return names;
}

TEST(List, InsertsAtTheHeadWithoutAReference)
{
    ItemList list;
    Item* last = list.InsertBefore(MakeItem("d"), nullptr);
    list.InsertBefore(MakeItem("b"), last);
    list.InsertBefore(MakeItem("c"), last);
    list.InsertBefore(MakeItem("a"), nullptr);
    EXPECT_EQ(list.Append(nullptr), nullptr);
    EXPECT_EQ(Names(list), "a;b;c;d;");
}

TEST(List, StaysWholeWhenNodesLeave)
{
    ItemList list;
    ItemList other;
    for (const char* name : {"a", "b", "c", "d"})
        list.Append(MakeItem(name));

    EXPECT_EQ(other.Remove(list.GetHead()), nullptr);
    other.Append(list.Remove(list.GetTail()));
    std::unique_ptr<Item>(list.FindByName("b")).reset();
    other.Append(std::make_unique<Item>(*list.GetHead()));
    EXPECT_EQ(Names(list), "a;c;");
    EXPECT_EQ(Names(other), "d;a;");

    EXPECT_EQ(list.RemoveIf([](const Item&) { return true; }), 2);
    EXPECT_EQ(Names(list), "");
}

TEST(List, DeletesItsNodes)
{
    const auto token = std::make_shared<int>();
    {
        ItemList list;
        list.Append(MakeItem("a"))->Token = token;
        list.Append(MakeItem("b"))->Token = token;
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(NamedList, ReplacesOrNumbersNamesakes)
{
    ItemList list;
    for (const char* name : {"x", "Stock", "x", "Stock 2", "X"})
        list.Append(MakeItem(name));
    list.AddReplacing(MakeItem("x"));
    list.AddUnique(MakeItem("Stock"), true);
    EXPECT_EQ(Names(list), "Stock;Stock 2;X;x;Stock 3;");
}

TEST(NamedNode, HigherOrderComesFirstThenTheName)
{
    EXPECT_EQ(MakeItem("z", 5)->Compare(*MakeItem("a", 1)), -1);
    EXPECT_EQ(MakeItem("a", 1)->Compare(*MakeItem("B", 1)), 1);
}

TEST(NamedNode, ChecksumCoversNameAndOrderAndSeesRenamesOutsideTheCodePage)
{
    EXPECT_EQ(MakeItem(L"Stock", 5)->ComputeChecksum(7), 0x18423759u);  // from Python's zlib
    EXPECT_NE(MakeItem(L"\u4E2D")->ComputeChecksum(0), MakeItem(L"\u6587")->ComputeChecksum(0));
    EXPECT_NE(MakeItem(L"\u0100")->ComputeChecksum(0), MakeItem(L"A")->ComputeChecksum(0));
}

}  // namespace
