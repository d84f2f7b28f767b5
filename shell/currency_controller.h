// The coin balance of the ball game and the shell, and a label that shows it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace eng {
class Engine;
}

namespace shell {

// Static operations on the protected integer "coins". The two notifications belong to the
// engine (they live on a kept-alive object), so nothing outlives it.
class CurrencyController {
public:
    CurrencyController() = delete;

    static constexpr const char* CURRENCY = "coins";
    static constexpr int DEFAULT_CURRENCY = 10;

    // The stored balance; 10 when absent. A stored value that is negative or not a whole number
    // reads as 0, with a log line.
    static int GetBalance(eng::Engine& engine);
    // Stores the value and flushes the store. No notification.
    static void SetBalance(eng::Engine& engine, int value);
    // Adds value, then raises onBalanceChanged and onBallanceIncreased(value).
    static void CreditBalance(eng::Engine& engine, int value);
    // Takes value when the balance covers it (then raises onBalanceChanged and answers true);
    // otherwise, or for a negative value, changes nothing and answers false.
    static bool DebitBalance(eng::Engine& engine, int value);
    // The same two changes without the flush, for a change that must reach storage in one
    // write with others (a purchase, a win): the caller stores the rest and flushes once, so a
    // kill or a failed flush never keeps one without the others.
    static void CreditBalanceUnflushed(eng::Engine& engine, int value);
    static bool DebitBalanceUnflushed(eng::Engine& engine, int value);

    static eng::Signal<>& onBalanceChanged(eng::Engine& engine);
    static eng::Signal<int>& onBallanceIncreased(eng::Engine& engine);
};

// Shows the balance on the text element of its own object, kept up to date.
class CurrencyBallance : public eng::Behaviour {
public:
    void onStart() override;
    void onDestroy() override;

private:
    void UpdateBalance();
    int subscription_ = 0;
};

}  // namespace shell
