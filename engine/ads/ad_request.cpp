// Ad requests and their builder.
#include "engine/ads/ad_request.h"

#include <algorithm>

namespace eng::ads {

// Reads keywords and extras from an ad request and fills one in through a chained builder. Builder
// calls change its own request and return the builder; build() hands out a copy, so later calls do
// not alter a request already built.
bool AdRequest::hasKeyword(const std::string& word) const {
    return std::find(keywords.begin(), keywords.end(), word) != keywords.end();
}

std::string AdRequest::extra(const std::string& key) const {
    auto it = extras.find(key);
    return it == extras.end() ? std::string() : it->second;
}

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    // A repeated key replaces the earlier value, whereas keywords and test devices are appended,
    // duplicates included.
    request_.extras[std::move(key)] = std::move(value);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addTestDevice(std::string id) {
    request_.testDevices.push_back(std::move(id));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string word) {
    request_.keywords.push_back(std::move(word));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::gender(Gender g) {
    request_.gender = g;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::gender(int code) {
    // 1 gives Male and 2 gives Female; 0, 3 or -1 give Unknown.
    request_.gender = code == 1 ? Gender::Male : code == 2 ? Gender::Female : Gender::Unknown;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::birthday(Date date) {
    request_.birthday = date;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::tagForChildDirectedTreatment(bool on) {
    request_.childDirected = on;
    return *this;
}

}  // namespace eng::ads
