// What an ad load asks for: targeting extras, keywords, test devices and audience hints.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng::ads {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
};

struct AdRequest {
    enum class Gender { Unknown = 0, Male = 1, Female = 2 };

    std::map<std::string, std::string> extras;
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
    Gender gender = Gender::Unknown;
    std::optional<Date> birthday;
    // Unset means the app did not say either way.
    std::optional<bool> childDirected;

    class Builder;

    bool hasKeyword(const std::string& word) const;
    // The extra's value, or empty when absent.
    std::string extra(const std::string& key) const;
};

class AdRequest::Builder {
public:
    Builder& addExtra(std::string key, std::string value);
    Builder& addTestDevice(std::string id);
    Builder& addKeyword(std::string word);
    Builder& gender(Gender g);
    // Accepts the platform's plain integer code; unknown codes read as Unknown.
    Builder& gender(int code);
    Builder& birthday(Date date);
    Builder& tagForChildDirectedTreatment(bool on);
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace eng::ads
