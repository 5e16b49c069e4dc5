/*
 * Checks that TQuarvoParentWay gives the same answer as ParentSupports, whether it walks or
 * answers from what it kept. The tests link small trees of registered test classes through
 * ParentQuarvo, ask both ways after each change and compare the pointers. Each step starts from
 * the way kept by the step before, so their order matters. The last test asks while a parent is
 * being freed.
 */
#include "core/TQuarvoParentWay.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

class IWayTarget {
public:
    static constexpr const char* IID = "IWayTarget";
    virtual int Mark() const = 0;

protected:
    ~IWayTarget() = default;
};

class TYTest_WayPlain : public TY_Quarvo {
    QUARVO_CLASS(TYTest_WayPlain, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTest_WayPlain)

class TYTest_WayTarget : public TY_Quarvo, public IWayTarget {
    QUARVO_CLASS(TYTest_WayTarget, TY_Quarvo)

public:
    int Mark() const override { return FMark; }
    int FMark = 0;
};
QUARVO_CLASS_IMPL(TYTest_WayTarget)

// Asks its way and the plain walk while it is freed with its parent.
class TYTest_WayAsker : public TY_Quarvo {
    QUARVO_CLASS(TYTest_WayAsker, TY_Quarvo)

public:
    // Answers stays null until a test sets it, so an ordinary free records nothing. Both questions
    // are put before the inherited step, and the braces evaluate them left to right: the kept way
    // first, then the walk.
    void DoneRuntime() override
    {
        if (Answers) *Answers = {Way.Find(this, false), ParentSupports<IWayTarget>()};
        inherited::DoneRuntime();
    }
    TQuarvoParentWay<IWayTarget> Way;
    std::pair<IWayTarget*, IWayTarget*>* Answers = nullptr;
};
QUARVO_CLASS_IMPL(TYTest_WayAsker)

class ParentWay : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoClass<TYTest_WayPlain>(120);
        RegisterQuarvoClass<TYTest_WayTarget>(121);
        RegisterQuarvoClass<TYTest_WayAsker>(122);
    }
    ScopedClassRegistry registry;
};

// The way answers as the walk over the parents after every change of them.
TEST_F(ParentWay, AnswersAsTheWalkWhateverParentsChange)
{
    auto near = TY_Quarvo::CreateRoot<TYTest_WayTarget>();
    near->FMark = 1;
    auto far = TY_Quarvo::CreateRoot<TYTest_WayTarget>();
    far->FMark = 2;
    auto plain = TY_Quarvo::CreateRoot<TYTest_WayPlain>();
    auto middle = TY_Quarvo::CreateRoot<TYTest_WayPlain>();
    auto self = TY_Quarvo::CreateRoot<TYTest_WayTarget>();
    self->FMark = 3;
    TQuarvoParentWay<IWayTarget> way;
    // Asks twice because the first call may have to walk, while the second can be answered from
    // the kept steps; both must agree with the walk.
    auto expectSame = [&](const char* Step) {
        SCOPED_TRACE(Step);
        EXPECT_EQ(way.Find(self.get(), false), self->ParentSupports<IWayTarget>());
        EXPECT_EQ(way.Find(self.get(), false), self->ParentSupports<IWayTarget>()) << "asked again";
    };
    expectSame("no parent");
    self->ParentQuarvo = middle.get();
    middle->ParentQuarvo = near.get();
    near->ParentQuarvo = far.get();
    expectSame("the near target above a plain parent");
    ASSERT_NE(way.Find(self.get(), false), nullptr);
    EXPECT_EQ(way.Find(self.get(), false)->Mark(), 1);
    // The first kept step, middle, still matches, but the second is now plain instead of near, so
    // the kept target must be dropped.
    middle->ParentQuarvo = plain.get();
    expectSame("the target taken out of the way");
    // Both kept steps, middle and plain, are unchanged here. Only the check that the last step
    // still has no parent reveals that the way now goes on to far.
    plain->ParentQuarvo = far.get();
    expectSame("another target further up");
    EXPECT_EQ(way.Find(self.get(), false)->Mark(), 2);
    self->ParentQuarvo = near.get();
    expectSame("a shorter way");
    EXPECT_EQ(way.Find(self.get(), false)->Mark(), 1);
    // From itself counts only when asked.
    EXPECT_EQ(way.Find(self.get(), true)->Mark(), 3);
    // WithFrom is part of what the kept answer is compared by, so the 3 just found for self must
    // not be given here.
    EXPECT_EQ(way.Find(self.get(), false)->Mark(), 1);
    EXPECT_EQ(way.Find(nullptr, true), nullptr);
    // A longer way than the kept steps is still found.
    std::vector<QuarvoPtr<TYTest_WayPlain>> chain;
    const TY_Quarvo* below = self.get();
    self->ParentQuarvo = nullptr;
    // With nine plain objects in between, far is the tenth step, beyond the six that can be kept,
    // so both calls in expectSame walk.
    for (int i = 0; i < 9; ++i) {
        chain.push_back(TY_Quarvo::CreateRoot<TYTest_WayPlain>());
        const_cast<TY_Quarvo*>(below)->ParentQuarvo = chain.back().get();
        below = chain.back().get();
    }
    chain.back()->ParentQuarvo = far.get();
    expectSame("nine plain parents");
    EXPECT_EQ(way.Find(self.get(), false)->Mark(), 2);
}

// An object asking while its parent is freed gets what the walk gives then,
// not the answer kept from before.
TEST_F(ParentWay, AnAskerFreedWithItsParentGetsTheWalksAnswer)
{
    std::pair<IWayTarget*, IWayTarget*> answers{nullptr, nullptr};
    auto owner = TY_Quarvo::CreateRoot<TYTest_WayTarget>();
    auto* asker = owner->AddClassToCollection<TYTest_WayAsker>();
    // Fills the kept way with owner as its single step, so that there is an old answer that could
    // wrongly be given during the free.
    ASSERT_EQ(asker->Way.Find(asker, false), static_cast<IWayTarget*>(owner.get()));
    asker->Answers = &answers;
    owner.reset();
    EXPECT_EQ(answers.first, answers.second);
}

}  // namespace
