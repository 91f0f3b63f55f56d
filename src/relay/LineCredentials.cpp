#include "relay/LineCredentials.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace relay {

bool LineCredentials::Expected::accepts(std::string_view givenUser,
                                        std::string_view givenPassword) const {
    // Both are compared before either result is looked at, so that the time says nothing of
    // which one was wrong.
    const bool userMatches = equalInConstantTime(user, givenUser);
    const bool passwordMatches = equalInConstantTime(password, givenPassword);
    return (user.empty() || userMatches) && passwordMatches;
}

void LineCredentials::set(std::string user, std::string password) {
    std::shared_ptr<const Expected> expected;
    if (!password.empty()) {
        expected = std::make_shared<const Expected>(Expected{std::move(user), std::move(password)});
    }
    std::lock_guard lock(m_mutex);
    m_expected = std::move(expected);
}

std::shared_ptr<const LineCredentials::Expected> LineCredentials::expected() const {
    std::lock_guard lock(m_mutex);
    return m_expected;
}

bool LineCredentials::equalInConstantTime(std::string_view a, std::string_view b) {
    // Every byte of the longer one is looked at, and the lengths count as one more difference.
    const std::size_t length = std::max(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0U : 1U;
    for (std::size_t i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}

}  // namespace relay
