// Weak references to engine objects: a Ref reads as empty once its target has been destroyed.
#pragma once

#include <memory>

namespace eng {

// Base of everything a Ref can point at. The shared cell outlives the object and is
// cleared by its destructor, so every Ref sees the destruction.
class Tracked {
public:
    Tracked() : cell_(std::make_shared<Tracked*>(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *cell_ = nullptr; }
    const std::shared_ptr<Tracked*>& trackingCell() const { return cell_; }

private:
    std::shared_ptr<Tracked*> cell_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? target->trackingCell() : nullptr) {}
    Ref(T& target) : cell_(target.trackingCell()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { cell_.reset(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<Tracked*> cell_;
};

}  // namespace eng
