// The coin balance and its label.
#include "shell/currency_controller.h"

#include <algorithm>
#include <climits>

#include "common/protected_prefs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace shell {

namespace {

// Holds the balance notifications on the kept-alive scene.
class BalanceSignals final : public eng::Component {
public:
    // Raised by every credit and every successful debit, but not by SetBalance alone.
    eng::Signal<> changed;
    eng::Signal<int> increased;

    static constexpr const char* kObjectName = "CurrencyController";

    // Only looks, never creates. A kept root with the right name but without this component is
    // passed over.
    static BalanceSignals* find(eng::Engine& engine) {
        for (auto& root : engine.keptScene().roots())
            if (root->name() == kObjectName)
                if (auto* s = root->get<BalanceSignals>()) return s;
        return nullptr;
    }
    // Creates the holder on first use, so whoever subscribes or raises first, both sides meet on
    // the same object.
    static BalanceSignals& of(eng::Engine& engine) {
        if (auto* s = find(engine)) return *s;
        return engine.keptScene().create(kObjectName).add<BalanceSignals>();
    }
};

}  // namespace

int CurrencyController::GetBalance(eng::Engine& engine) {
    auto& store = engine.prefs();
    if (!common::CProtectedPrefs::HasKey(store, CURRENCY)) return DEFAULT_CURRENCY;
    // One read (an unreadable value is logged once by the layer); INT_MIN, which no balance the
    // game keeps can be, tells an unreadable value apart.
    const int stored = common::CProtectedPrefs::GetInt(store, CURRENCY, INT_MIN);
    if (stored == INT_MIN) {
        engine.log().warning("[CurrencyController] The stored balance is not a number; reading 0");
        return 0;
    }
    if (stored < 0) {
        engine.log().warning("[CurrencyController] The stored balance " + std::to_string(stored) +
                             " is negative; reading 0");
        return 0;
    }
    return stored;
}

namespace {

// Whether a change of the balance is flushed at once or waits for the caller's one flush.
enum class Flush { Now, ByCaller };

void StoreBalance(eng::Engine& engine, int value, Flush flush) {
    common::CProtectedPrefs::SetInt(engine.prefs(), CurrencyController::CURRENCY, value);
    if (flush == Flush::Now) common::CProtectedPrefs::Save(engine.prefs());
}

void Credit(eng::Engine& engine, int value, Flush flush) {
    // Saturate rather than wrap: a huge credit must not turn the balance negative.
    const long long sum = static_cast<long long>(CurrencyController::GetBalance(engine)) + value;
    StoreBalance(engine, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)), flush);
    auto& signals = BalanceSignals::of(engine);
    signals.changed.emit();
    signals.increased.emit(value);
}

bool Debit(eng::Engine& engine, int value, Flush flush) {
    const int balance = CurrencyController::GetBalance(engine);
    // A negative debit would be a credit in disguise.
    if (value < 0 || balance < value) return false;
    StoreBalance(engine, balance - value, flush);
    BalanceSignals::of(engine).changed.emit();
    return true;
}

}  // namespace

void CurrencyController::SetBalance(eng::Engine& engine, int value) {
    StoreBalance(engine, value, Flush::Now);
}

void CurrencyController::CreditBalance(eng::Engine& engine, int value) {
    Credit(engine, value, Flush::Now);
}

bool CurrencyController::DebitBalance(eng::Engine& engine, int value) {
    return Debit(engine, value, Flush::Now);
}

void CurrencyController::CreditBalanceUnflushed(eng::Engine& engine, int value) {
    Credit(engine, value, Flush::ByCaller);
}

bool CurrencyController::DebitBalanceUnflushed(eng::Engine& engine, int value) {
    return Debit(engine, value, Flush::ByCaller);
}

eng::Signal<>& CurrencyController::onBalanceChanged(eng::Engine& engine) {
    // Subscribing may create the holder, so this works before any credit or debit has happened.
    return BalanceSignals::of(engine).changed;
}

eng::Signal<int>& CurrencyController::onBallanceIncreased(eng::Engine& engine) {
    return BalanceSignals::of(engine).increased;
}

void CurrencyBallance::onStart() {
    // The signal reports only later changes, so the current balance is shown first.
    UpdateBalance();
    eng::Ref<CurrencyBallance> self(this);
    subscription_ = CurrencyController::onBalanceChanged(engine()).subscribe([self] {
        if (self) self->UpdateBalance();
    });
}

void CurrencyBallance::onDestroy() {
    // Zero means onStart never subscribed, so there is nothing to detach.
    if (subscription_ == 0) return;
    // At engine teardown the notifications may already be gone; never recreate them then.
    if (auto* s = BalanceSignals::find(engine())) s->changed.unsubscribe(subscription_);
    subscription_ = 0;
}

void CurrencyBallance::UpdateBalance() {
    // Reads the balance afresh on each call; an object without a text element is left alone.
    if (auto* text = gameObject().get<eng::Text>())
        text->text(std::to_string(CurrencyController::GetBalance(engine())));
}

}  // namespace shell
