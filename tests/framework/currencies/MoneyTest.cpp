/*
 * Checks money made from registered currency classes: the factory, the static shortcuts of
 * MoneyExt and the bag that collects entries. A currency is identified by the address of its one
 * shared instance, so the tests compare pointers and not just names. The fixture publishes its own
 * factory through static state that other tests share and withdraws it at the end. Refusals are
 * mostly compared by their full message, so rewording one breaks a test here.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/corvane/currencies/CurrencyErrors.h"
#include "framework/corvane/currencies/MoneyBag.h"
#include "framework/corvane/currencies/MoneyExt.h"
#include "framework/corvane/currencies/MoneyFactory.h"

namespace {

using namespace corvane::currencies;

// A currency passes itself to its base as the template argument, which gives each class an
// instance of its own; only the name is left to define.
class Coin : public CurrencyType<Coin> {
public:
    std::string Name() const override { return "Coin"; }
};

class Gem : public CurrencyType<Gem> {
public:
    std::string Name() const override { return "Gem"; }
};

/// Another class that claims the coin's name.
class FakeCoin : public CurrencyType<FakeCoin> {
public:
    std::string Name() const override { return "Coin"; }
};

/// A factory with Coin and Gem registered, published for MoneyExt while the test runs.
class MoneyTest : public testing::Test {
protected:
    MoneyTest() {
        factory.Register<Coin>();
        factory.Register<Gem>();
        MoneyExt::SetFactory(&factory);
    }
    // MoneyExt was given the address of the member, so it has to be withdrawn before the factory
    // is destroyed.
    ~MoneyTest() override { MoneyExt::SetFactory(nullptr); }

    const ICurrencyType& coin() const { return Coin::Instance(); }
    const ICurrencyType& gem() const { return Gem::Instance(); }

    MoneyFactory factory;
};

// The expected error type is named by the caller and the call is deduced. Another exception passes
// through and fails the test, while a call that succeeds returns a text that matches no expected
// message.
template <typename Error, typename Call>
std::string MessageOf(Call call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST_F(MoneyTest, EveryWayToMoneyReachesTheSingleInstance) {
    // The amount may be an int, float, double or Amount, and the currency a class, an instance or
    // a name; all of these must lead to the same object.
    const Money made[] = {factory.Create<Coin>(5),      factory.Create<Coin>(Amount(5.0)),
                          factory.Create(coin(), 5),    factory.Create("Coin", 5),
                          MoneyExt::Of<Coin>(5),        MoneyExt::Of<Coin>(5.0f),
                          MoneyExt::Of<Coin>(5.0),      MoneyExt::Of(5, coin()),
                          MoneyExt::Of<Coin>(Amount(5))};
    for (const Money& money : made) {
        EXPECT_EQ(&money.Type(), &coin());
        EXPECT_EQ(money.Amount(), 5);
    }
    EXPECT_EQ(&factory.TypeOf("Gem"), &gem());
    // Even a newly made Coin leads back to the shared instance.
    EXPECT_EQ(&Coin().SingleInstance(), &coin());
    EXPECT_EQ(UnknownCurrency::Instance().Name(), "Unknown");
}

TEST_F(MoneyTest, UnknownCurrenciesListTheRegisteredNames) {
    const std::string expected =
        "No such currency found. Try these: \"Coin\", \"Gem\", or add new currency using Register "
        "method.";
    EXPECT_EQ(MessageOf<CurrencyNotFoundError>([&] { factory.TypeOf("Coins"); }), expected);
    // Names must match exactly; an empty one gets the same answer as a misspelt one.
    EXPECT_EQ(MessageOf<CurrencyNotFoundError>([&] { factory.Create("", 1); }), expected);
    // UnknownCurrency has a shared instance like the others, but it was not registered, and
    // registration is what counts.
    EXPECT_EQ(MessageOf<CurrencyNotFoundError>([&] { factory.Create<UnknownCurrency>(1); }),
              expected);
    EXPECT_EQ(
        MessageOf<CurrencyNotFoundError>([&] { factory.Create(UnknownCurrency::Instance(), 1); }),
        expected);

    // Each factory knows only its own registrations: Gem is missing here although the fixture's
    // factory has it.
    MoneyFactory coinOnly;
    coinOnly.Register<Coin>();
    EXPECT_EQ(MessageOf<CurrencyNotFoundError>([&] { coinOnly.TypeOf("Gem"); }),
              "No such currency found. Try these: \"Coin\", or add new currency using Register "
              "method.");
}

TEST_F(MoneyTest, OnlyTheSingleInstanceIsAcceptedAsTheCurrency) {
    // Same class and same name, but another address, and that alone makes it unacceptable.
    const Coin separate;
    EXPECT_EQ(separate.Name(), coin().Name());
    EXPECT_EQ(MessageOf<CurrencyError>([&] { factory.Create(separate, 1); }),
              "You should only use the reference to ICurrencyType provided by SingleInstance "
              "property.");
    EXPECT_EQ(MessageOf<CurrencyError>([&] { MoneyExt::Of(1, separate); }),
              "You should only use the reference to ICurrencyType provided by SingleInstance "
              "property.");
}

TEST_F(MoneyTest, ARepeatedRegistrationIsRefusedAndChangesNothing) {
    EXPECT_THROW(factory.Register<Coin>(), CurrencyError);
    // The class is new to the factory, but its name is taken, and names must be unique too.
    EXPECT_EQ(MessageOf<CurrencyError>([&] { factory.Register<FakeCoin>(); }),
              "The currency \"Coin\" is registered already; register each currency class and name "
              "once");
    EXPECT_EQ(&factory.TypeOf("Coin"), &coin());
    // The refused class must not be left half registered, reachable by class though not by name.
    EXPECT_THROW(factory.Create<FakeCoin>(1), CurrencyNotFoundError);
}

TEST_F(MoneyTest, AddSameSumsOneCurrencyAndRefusesTwo) {
    const Money sum = factory.Create<Coin>(2.5).AddSame(factory.Create<Coin>(4));
    EXPECT_EQ(&sum.Type(), &coin());
    EXPECT_EQ(sum.Amount(), 6.5);
    EXPECT_EQ(
        MessageOf<CurrencyError>([&] { factory.Create<Coin>(1).AddSame(factory.Create<Gem>(1)); }),
        "Cannot add money in Gem to money in Coin; only amounts of one currency add up");
}

TEST_F(MoneyTest, BagAddKeepsOneEntryPerCurrencyInFirstSeenOrder) {
    MoneyBag bag;
    bag.Add(factory.Create<Coin>(3));
    bag.Add(factory.Create<Gem>(1));
    // Joins the first entry, 3 + 4 = 7, and does not move it behind Gem.
    bag.Add(factory.Create<Coin>(4));
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(&bag.Entries()[0].Type(), &coin());
    EXPECT_EQ(bag.Entries()[0].Amount(), 7);
    EXPECT_EQ(&bag.Entries()[1].Type(), &gem());
    EXPECT_EQ(bag.Entries()[1].Amount(), 1);
}

TEST_F(MoneyTest, BagHasLooksAtTheFirstEntryOfTheClassOnly) {
    // Building a bag from a list does not merge, so it holds two Coin entries. Has looks at the
    // first alone: 2 is covered, while 2.01 and 50 are not, despite the 50 in the second.
    const MoneyBag bag{factory.Create<Coin>(2), factory.Create<Coin>(50)};
    struct Case {
        double asked;
        bool has;
    };
    const Case cases[] = {{0, true}, {2, true}, {2.01, false}, {50, false}};
    for (const Case& c : cases)
        EXPECT_EQ(bag.Has<Coin>(c.asked), c.has) << c.asked;
    EXPECT_TRUE(bag.Has<Coin>());
    EXPECT_FALSE(bag.Has<Gem>());
    // Asking for zero still needs an entry of that currency.
    EXPECT_FALSE(bag.Has<Gem>(0));
    EXPECT_FALSE(MoneyBag().Has<Coin>());

    MoneyBag added = bag;
    // Add also goes to the first matching entry: 2 + 1 = 3, and the 50 stays as it is.
    added.Add(factory.Create<Coin>(1));
    EXPECT_EQ(added.Entries()[0].Amount(), 3);
    EXPECT_EQ(added.Entries()[1].Amount(), 50);
}

TEST(MoneyExtTest, WithoutAPublishedFactoryMoneyIsRefusedPlainly) {
    // This test does without the fixture, so it clears the factory itself and does not depend on
    // which test ran before.
    MoneyExt::SetFactory(nullptr);
    EXPECT_THROW(MoneyExt::Of<UnknownCurrency>(1), CurrencyError);
    EXPECT_THROW(MoneyExt::Factory(), CurrencyError);
}

}  // namespace
