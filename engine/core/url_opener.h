// Where the game's "open a web page" goes: an application service the engine is given. Without
// one the backend opens the address (the desktop's opener, a browser tab); tests and scripted
// runs give a recorder, so random taps on a store or privacy link never open a window.
#pragma once

#include <string>
#include <vector>

namespace eng {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// Opens nothing; keeps every address asked for, in order.
class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace eng
