// Multicast notifications: subscribers are called in the order they subscribed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    // Returns an id for unsubscribe.
    int subscribe(Handler h) {
        handlers_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void unsubscribe(int id) {
        for (auto& e : handlers_)
            if (e.first == id) e.second = nullptr;
    }
    // A handler may subscribe or unsubscribe others while being called.
    void emit(Args... args) {
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n && i < handlers_.size(); ++i)
            if (handlers_[i].second) {
                auto h = handlers_[i].second;
                h(args...);
            }
        std::erase_if(handlers_, [](auto& e) { return !e.second; });
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : handlers_) n += e.second ? 1 : 0;
        return n;
    }
    void clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace eng
