#pragma once

#include <string>
#include <string_view>

namespace relay {

// The website a host belongs to: its registrable domain by the Public Suffix List
// ("www.bbc.co.uk" and "news.bbc.co.uk" are both "bbc.co.uk"). An address literal, a public
// suffix itself or a name of one label is its own site. `host` is lowercase ASCII (a name
// beyond ASCII in its punycode form), as FirstRequest gives it; anything else is its own site.
std::string siteOfHost(std::string_view host);

}  // namespace relay
