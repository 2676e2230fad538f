// Which addresses the login may go to.
#include "web/u_HTTP.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

struct DomainCase
{
    const char *domain;
    const char *address;
    bool matches;
};

TEST(LoginDomain, SchemeHostPortAndPathMustMatch)
{
    const DomainCase cases[] = {
        {"intranet/docs", "http://intranet/docs/a.css", true},
        {"intranet/docs", "http://other/a.css", false},
        {"intranet/docs", "http://intranet/docsevil/a.css", false},
        {"intranet/docs/", "http://intranet/docs", true},
        {"http://intranet", "http://intranet.evil.com/", false},
        {"http://intranet", "http://intranet/", true},
        {"http://intranet", "http://INTRANET/x.css", true},
        {"http://intranet", "https://intranet/x.css", false},
        {"https://intranet", "https://intranet:443/x.css", true},
        {"http://intranet", "http://intranet:8080/x.css", false},
        {"http://intranet:8080", "http://intranet:8080/x.css", true},
        {"http://localhost", "http://127.0.0.1/x.css", true},
        {"http://127.0.0.1", "http://localhost/x.css", true},
        {"http://intranet", "http://intranet@evil.com/x.css", false},
        {"http://intranet", "http://evil.com/http://intranet/", false},
        {"http://intranet\\docs", "http://intranet/docs/a.css", true},
        {"", "http://intranet/a.css", false},
        {"  ", "http://intranet/a.css", false},
        {"ftp://intranet", "ftp://intranet/a.css", false},
    };
    for (const DomainCase &c : cases) {
        // Each failure names the domain and address pair that produced it.
        SCOPED_TRACE(std::string(c.domain) + " / " + c.address);
        EXPECT_EQ(LoginDomainMatches(QString::fromLatin1(c.domain), QString::fromLatin1(c.address)),
                  c.matches);
    }
}

} // namespace
} // namespace skelmar
