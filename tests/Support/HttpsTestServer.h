#pragma once
// A real HTTPS server on the loopback address for tests of the remote configuration: python3's
// http.server behind ssl, with a certificate authority and a server certificate made for the
// test by openssl. It speaks the wire format of docs/RemoteConfig.md and answers /v1/config
// with the text of the file config.json in its folder, as the test last wrote it, or badly as
// the file mode says: "ok", "malformed", "big" (past any cap), "slow" (five seconds late).
// "down" stops it for good. Each request's path, authorisation and body are appended to
// requests.log.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace test_support {

inline constexpr const char* kHttpsServerScript = R"PY(
import http.server, json, os, ssl, sys, time
folder, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]

def read(name, default=""):
    try:
        with open(os.path.join(folder, name)) as f:
            return f.read()
    except OSError:
        return default

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def answer(self, status, body):
        data = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def do_GET(self):
        self.log()
        self.answer(200, "{}") if self.path == "/v1/ping" else self.answer(404, "{}")
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode()
        self.log(body)
        mode = read("mode", "ok").strip()
        if self.path == "/v1/auth/anonymous":
            self.answer(200, json.dumps({"token": "secret-token-1234"}))
        elif self.path != "/v1/config":
            self.answer(404, "{}")
        elif self.headers.get("Authorization") != "Bearer secret-token-1234":
            self.answer(401, "{}")
        elif mode == "malformed":
            self.answer(200, '{"GameSettings": {"buyerSettings": ')
        elif mode == "big":
            self.answer(200, json.dumps({"Pad": "x" * (3 << 20)}))
        elif mode == "slow":
            time.sleep(5)
            self.answer(200, read("config.json", "{}"))
        else:
            self.answer(200, read("config.json", "{}"))
    def log(self, body=""):
        with open(os.path.join(folder, "requests.log"), "a") as f:
            f.write("%s %s %s %s\n" % (self.command, self.path,
                                       self.headers.get("Authorization", "-"), body))

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

class HttpsTestServer {
public:
    /// Starts the server with a certificate for `host` (127.0.0.1 or another name, to test
    /// a certificate that does not name the address). Fails the test when it cannot.
    explicit HttpsTestServer(const std::string& host = "127.0.0.1")
        : folder_(std::filesystem::temp_directory_path() /
                  ("beach-https-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        MakeCertificates(host);
        Write("server.py", kHttpsServerScript);
        Start();
    }
    ~HttpsTestServer() {
        Stop();
        std::filesystem::remove_all(folder_);
    }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    /// The authority that signed the server's certificate, for the client to trust.
    std::filesystem::path caFile() const { return folder_ / "ca.pem"; }
    const std::filesystem::path& folder() const { return folder_; }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(folder_ / file) << text;
    }
    std::string Requests() const {
        std::ifstream in(folder_ / "requests.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Stops the server: its address refuses connections from now on.
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    void Run(const std::string& command) const {
        const std::string quiet = command + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(quiet.c_str()), 0) << command;
    }

    void MakeCertificates(const std::string& host) const {
        const std::string dir = folder_.string();
        const bool address = host.find_first_not_of("0123456789.") == std::string::npos;
        Write("san.ext", "subjectAltName=" + std::string(address ? "IP:" : "DNS:") + host + "\n");
        Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
            "-subj /CN=BeachTestCA -keyout " +
            dir + "/ca.key -out " + dir + "/ca.pem");
        Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=" +
            host + " -keyout " + dir + "/server.key -out " + dir + "/server.csr");
        Run("openssl x509 -req -in " + dir + "/server.csr -CA " + dir + "/ca.pem -CAkey " + dir +
            "/ca.key -CAcreateserial -days 2 -extfile " + dir + "/san.ext -out " + dir +
            "/server.pem");
    }

    void Start() {
        int output[2];
        ASSERT_EQ(::pipe(output), 0);
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            // Nothing of the test's output is held open by the server.
            ::dup2(output[1], STDOUT_FILENO);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            const std::string script = (folder_ / "server.py").string();
            const std::string dir = folder_.string();
            const std::string cert = (folder_ / "server.pem").string();
            const std::string key = (folder_ / "server.key").string();
            ::execlp("python3", "python3", script.c_str(), dir.c_str(), cert.c_str(), key.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(output[1]);
        FILE* stream = ::fdopen(output[0], "r");
        ASSERT_NE(stream, nullptr);
        if (std::fscanf(stream, "%d", &port_) != 1) {
            port_ = 0;
        }
        std::fclose(stream);
        ASSERT_GT(port_, 0) << "the test server did not start";
    }

    static inline int next_ = 0;
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace test_support
