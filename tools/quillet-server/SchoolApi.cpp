#include "SchoolApi.h"

#include "HttpText.h"

namespace quilletserver {

using json = nlohmann::ordered_json;

namespace {

const char kJsonType[] = "application/json; charset=utf-8";

// Refusal texts; the sign-on screen shows them to the student as they stand.
const char kDenied[] = "Authorization has been denied for this request.";
const char kUnknownSchool[] = "We could not find this school. Please check the school name.";
const char kUnknownUser[] = "We could not find this user in the school. Please check the user name.";
const char kOtherDevice[] = "This user is registered on another device.";
const char kSessionEnded[] = "Your session has ended. Please sign in again.";

json MessageRecord(const std::string& text) { return {{"Message", text}}; }

}  // namespace

void SendJson(httplib::Response& res, int status, const json& value) {
    res.status = status;
    res.set_content(value.dump(-1, ' ', false, json::error_handler_t::replace), kJsonType);
}

json SchoolApi::WithServer(const json& value, const std::string& baseUrl) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        static const std::string kPlaceholder = "{server}";
        for (size_t at = text.find(kPlaceholder); at != std::string::npos;
             at = text.find(kPlaceholder, at + baseUrl.size())) {
            text.replace(at, kPlaceholder.size(), baseUrl);
        }
        return text;
    }
    if (value.is_array() || value.is_object()) {
        json copy = value;
        for (auto& item : copy) item = WithServer(item, baseUrl);
        return copy;
    }
    return value;
}

void SchoolApi::Handle(const httplib::Request& req, httplib::Response& res, const std::string& endpoint,
                       const std::string& baseUrl) {
    std::string path = LowerAscii(endpoint);
    std::string method = req.method == "HEAD" ? "GET" : req.method;
    auto wrongMethod = [&](const char* allowed) {
        if (method == allowed) return false;
        res.set_header("Allow", allowed);
        SendJson(res, 405,
                 MessageRecord("The requested resource does not support http method '" + req.method + "'."));
        return true;
    };
    auto refused = [&](Auth auth) {
        if (Authorised(req, auth)) return false;
        res.set_header("WWW-Authenticate", "Bearer");
        SendJson(res, 401, MessageRecord(kDenied));
        return true;
    };

    if (path == "token") {
        if (!wrongMethod("POST")) Token(req, res);
    } else if (path == "common/getconfigsettings") {
        if (!wrongMethod("GET") && !refused(Auth::Required)) ConfigSettings(res, baseUrl);
    } else if (path == "user/validateuserstoken") {
        if (!wrongMethod("GET") && !refused(Auth::Required)) ValidateUsersToken(req, res);
    } else if (path == "school/isschoolexists") {
        if (!wrongMethod("GET")) SchoolExists(req, res);
    } else if (path == "account/isschooluserexistsnew") {
        // The sign-in form sends a token, the experiments' sign-on sends none.
        if (!wrongMethod("GET") && !refused(Auth::Optional)) SchoolUserExists(req, res);
    } else if (path == "boardsubject/getboardsubjectsbyschooluser") {
        if (!wrongMethod("GET") && !refused(Auth::Required)) BoardSubjects(req, res, baseUrl);
    } else if (path == "account/updateusersactivesession") {
        if (!wrongMethod("GET")) UpdateSession(req, res);
    } else if (path == "account/logout") {
        if (!wrongMethod("GET")) LogOut(req, res);
    } else {
        SendJson(
            res, 404,
            MessageRecord("No HTTP resource was found that matches the request URI '" + req.path + "'."));
    }
}

bool SchoolApi::Authorised(const httplib::Request& req, Auth auth) const {
    if (auth == Auth::None) return true;
    if (!req.has_header("Authorization")) return auth == Auth::Optional;
    std::string value = req.get_header_value("Authorization");
    size_t space = value.find(' ');
    if (space == std::string::npos || !EqualsIgnoreCase(std::string_view(value).substr(0, space), "bearer"))
        return false;
    size_t start = value.find_first_not_of(' ', space);
    if (start == std::string::npos) return false;
    size_t end = value.find_last_not_of(' ');
    return tokens_.IsValid(std::string_view(value).substr(start, end - start + 1));
}

SchoolApi::Verdict SchoolApi::CheckUser(const std::string& schoolName, const std::string& device,
                                        const std::string& userName) const {
    Verdict verdict;
    verdict.schoolName = schoolName;
    verdict.userName = userName;
    verdict.device = device;
    verdict.school = fixtures_.FindSchool(schoolName);
    if (verdict.school == nullptr) {
        verdict.status = 404;
        verdict.message = kUnknownSchool;
        return verdict;
    }
    verdict.user = fixtures_.FindUser(schoolName, userName);
    if (verdict.user == nullptr) {
        verdict.status = 404;
        verdict.message = kUnknownUser;
        return verdict;
    }
    if (verdict.user->refusal) {
        verdict.status = 403;
        verdict.message = *verdict.user->refusal;
        return verdict;
    }
    if (!verdict.user->devices.empty()) {
        bool known = false;
        for (const auto& allowed : verdict.user->devices) known = known || allowed == device;
        if (!known) {
            verdict.status = 403;
            verdict.message = kOtherDevice;
        }
    }
    return verdict;
}

SchoolApi::Verdict SchoolApi::QueriedUser(const httplib::Request& req, httplib::Response& res) const {
    KeyValues query = QueryOf(req);
    Verdict verdict =
        CheckUser(ValueOf(query, "schoolName"), ValueOf(query, "MACAddress"), ValueOf(query, "userName"));
    if (verdict.status != 200) SendJson(res, verdict.status, MessageRecord(verdict.message));
    return verdict;
}

std::string SchoolApi::Verdict::SessionKey() const {
    return LowerAscii(schoolName) + '\n' + LowerAscii(userName) + '\n' + device;
}

void SchoolApi::Token(const httplib::Request& req, httplib::Response& res) {
    KeyValues form = FormOf(req);
    if (ValueOf(form, "grant_type") != "password") {
        SendJson(res, 400, {{"error", "unsupported_grant_type"}});
        return;
    }
    if (!account_.Matches(ValueOf(form, "username"), ValueOf(form, "password"))) {
        SendJson(
            res, 400,
            {{"error", "invalid_grant"}, {"error_description", "The user name or password is incorrect."}});
        return;
    }
    res.set_header("Cache-Control", "no-store");
    SendJson(res, 200,
             {{"access_token", tokens_.Issue()},
              {"token_type", "bearer"},
              {"expires_in", static_cast<long long>(tokens_.Lifetime().count())}});
}

void SchoolApi::ConfigSettings(httplib::Response& res, const std::string& baseUrl) {
    SendJson(res, 200, WithServer(fixtures_.Config(), baseUrl));
}

void SchoolApi::ValidateUsersToken(const httplib::Request& req, httplib::Response& res) {
    const User* user = fixtures_.FindByLinkToken(ValueOf(QueryOf(req), "token"));
    if (user == nullptr) {
        res.status = 200;
        res.set_content("null", kJsonType);
        return;
    }
    SendJson(res, 200, {{"UID", user->schoolName}, {"UserName", user->userName}});
}

void SchoolApi::SchoolExists(const httplib::Request& req, httplib::Response& res) {
    if (fixtures_.FindSchool(ValueOf(QueryOf(req), "schoolName")) == nullptr) {
        SendJson(res, 404, MessageRecord(kUnknownSchool));
        return;
    }
    SendJson(res, 200, true);
}

void SchoolApi::SchoolUserExists(const httplib::Request& req, httplib::Response& res) {
    // A refusal carries its text in Message and an error status, so that a reader that only
    // looks for a record and one that looks at Message both see the refusal.
    Verdict verdict = QueriedUser(req, res);
    if (verdict.status != 200) return;
    {
        std::lock_guard lock(sessionMutex_);
        sessions_.insert(verdict.SessionKey());
    }
    SendJson(res, 200, verdict.school->record);
}

void SchoolApi::BoardSubjects(const httplib::Request& req, httplib::Response& res,
                              const std::string& baseUrl) {
    Verdict verdict = QueriedUser(req, res);
    if (verdict.status != 200) return;
    const json* catalogue = fixtures_.Catalogue(verdict.user->catalogue);
    SendJson(res, 200, catalogue != nullptr ? WithServer(*catalogue, baseUrl) : json::array());
}

void SchoolApi::UpdateSession(const httplib::Request& req, httplib::Response& res) {
    Verdict verdict = QueriedUser(req, res);
    if (verdict.status != 200) return;
    bool active = false;
    {
        std::lock_guard lock(sessionMutex_);
        active = sessions_.count(verdict.SessionKey()) != 0;
    }
    if (!active) {
        SendJson(res, 404, MessageRecord(kSessionEnded));
        return;
    }
    // An empty body tells the app that the session goes on.
    res.status = 200;
    res.set_content("", kJsonType);
}

void SchoolApi::LogOut(const httplib::Request& req, httplib::Response& res) {
    Verdict verdict = QueriedUser(req, res);
    if (verdict.status != 200) return;
    {
        std::lock_guard lock(sessionMutex_);
        sessions_.erase(verdict.SessionKey());
    }
    SendJson(res, 200, true);
}

}  // namespace quilletserver
