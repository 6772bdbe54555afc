#pragma once
// Owning wrappers for libcurl handles, and the one-time global set-up.

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

struct CurlEasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;

// A header list; appending keeps the list valid even when libcurl fails to
// allocate the new node.
class CurlHeaderList {
public:
    CurlHeaderList() = default;
    ~CurlHeaderList() { curl_slist_free_all(list_); }
    CurlHeaderList(const CurlHeaderList&) = delete;
    CurlHeaderList& operator=(const CurlHeaderList&) = delete;

    bool append(const std::string& line);
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

// curl_global_init, once per process, before the first handle. Never undone:
// other threads may still hold handles at exit.
void ensureCurlGlobalInit();

}  // namespace platform
