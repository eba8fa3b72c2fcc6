/*
 * Checks the pointer list in both its modes, one leaving the items to the caller and one deleting
 * them, by spelling out the walk order as digits and counting destructor runs. The constructor's
 * flag picks the mode, and owning is the default.
 */
#include "platform/owl/list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item {
    explicit Item(int v, int* deaths = nullptr) : value(v), deleted(deaths) {}
    ~Item()
    {
        // The counter is optional, and must outlive the item when given.
        if (deleted != nullptr)
            ++*deleted;
    }
    int value;
    int* deleted;
};

TEST(IndirectList, KeepsTheOrderOfAdditionAndFindsTheFirstMatch)
{
    TIListImp<Item> list(false);
    Item a(1), b(2), c(3);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    std::string seen;
    list.ForEach([](Item& item, void* args) { *static_cast<std::string*>(args) += std::to_string(item.value); }, &seen);
    EXPECT_EQ(seen, "123");
    // Both 2 and 3 satisfy the test, so getting b shows that the search stops at the first match.
    int wanted = 2;
    EXPECT_EQ(list.FirstThat([](const Item& item, void* args) { return int{item.value >= *static_cast<int*>(args)}; },
                             &wanted),
              &b);
    wanted = 9;
    EXPECT_EQ(list.FirstThat([](const Item& item, void* args) { return int{item.value >= *static_cast<int*>(args)}; },
                             &wanted),
              nullptr);
    EXPECT_EQ(list.Detach(&b), 1);
    EXPECT_EQ(list.Detach(&b), 0);
    EXPECT_EQ(list.GetItemsInContainer(), 2u);
    EXPECT_EQ(list.PeekHead(), &a);
    // An item added again goes to the tail: 1, 3, 2.
    list.Add(&b);
    seen.clear();
    list.ForEach([](Item& item, void* args) { *static_cast<std::string*>(args) += std::to_string(item.value); }, &seen);
    EXPECT_EQ(seen, "132");
}

TEST(IndirectList, AnOwningListDeletesWhatItHolds)
{
    int deleted = 0;
    {
        TIListImp<Item> list;
        auto* kept = new Item(1, &deleted);
        list.Add(kept);
        list.Add(new Item(2, &deleted));
        list.Add(new Item(3, &deleted));
        // Detached without the second argument, the item is the caller's again and must be deleted
        // by hand; passing true, as below, deletes it. The third item dies with the list.
        list.Detach(kept);
        EXPECT_EQ(deleted, 0);
        delete kept;
        EXPECT_EQ(deleted, 1);
        list.Detach(list.PeekHead(), true);
        EXPECT_EQ(deleted, 2);
    }
    EXPECT_EQ(deleted, 3);
    TIListImp<Item> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.PeekHead(), nullptr);
}

}  // namespace
