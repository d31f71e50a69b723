/*
 * Carries score requests either over the network or to a rankings service in this process, chosen
 * once by whether the settings name a server. Both hand an HttpReply to the done callback from the
 * event loop: the network one when its reply finishes, the local one through a queued call from
 * its worker. Failures of the server or the store arrive as the reply's error text.
 */
#include "frontend/platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadPool>
#include <QTimer>

#include "scores/service.h"

namespace frontend {
namespace {

constexpr std::chrono::seconds kPatience{10};
// Far more than a page of ten entries; a server that sends more is not read to its end.
constexpr qint64 kLargestReply = 1024 * 1024;
constexpr const char* kTooLarge = "too_large";

// Names and values are escaped one by one, so that a separator inside them cannot split a pair: a
// value of b&c under the name a becomes a=b%26c.
QByteArray url_encoded(const engine::HttpRequest::Fields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) {
    pairs += QByteArray::fromStdString(name).toPercentEncoding() + '=' +
             QByteArray::fromStdString(value).toPercentEncoding();
  }
  return pairs.join('&');
}

engine::HttpReply outcome(QNetworkReply& reply) {
  // The size mark is looked at first, since the abort that follows it leaves an error of its own,
  // which would hide the reason.
  if (reply.property(kTooLarge).toBool()) return {.error = "The reply is too large."};
  if (reply.error() != QNetworkReply::NoError) return {.error = reply.errorString().toStdString()};
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Integer division lets 200 to 299 through; a missing status reads as 0 and fails.
  if (status / 100 != 2) return {.error = "HTTP status " + std::to_string(status)};
  return {.text = reply.readAll().toStdString()};
}

class NetworkHttp final : public engine::Http {
 public:
  explicit NetworkHttp(std::string server) : server_(std::move(server)) {
    // Keeps a path that starts with a slash from getting two in a row.
    if (server_.ends_with('/')) server_.pop_back();
  }

  void send(const engine::HttpRequest& request, std::function<void(engine::HttpReply)> done) override {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(server_ + request.path)));
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name.c_str(), value.c_str());
    if (request.form) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A redirect to another host, port or scheme would hand it the game's form, its secret too, or show its text.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply* reply = request.form ? network_.post(outgoing, url_encoded(*request.form)) : network_.get(outgoing);
    // The limit covers the whole exchange, not a pause in it. With the reply as context, the timer
    // does nothing once the reply is deleted.
    QTimer::singleShot(kPatience, reply, &QNetworkReply::abort);
    reply->setReadBufferSize(2 * kLargestReply);  // so that the network's own thread stops reading as well
    const auto refuse_if_too_large = [reply] {
      // A missing Content-Length reads as 0, so the bytes that have arrived are counted too;
      // nothing reads them before the end, so they add up.
      if (reply->bytesAvailable() <= kLargestReply &&
          reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() <= kLargestReply)
        return;
      // The mark has to be set before abort(), which emits finished and so runs outcome() at once.
      reply->setProperty(kTooLarge, true);
      reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, refuse_if_too_large);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, refuse_if_too_large);
    QObject::connect(reply, &QNetworkReply::finished, &network_, [reply, done = std::move(done)] {
      // The reply is still emitting its signal here, so it is deleted later, which also leaves it
      // alive for outcome() to read.
      reply->deleteLater();
      done(outcome(*reply));
    });
  }

 private:
  std::string server_;
  QNetworkAccessManager network_;
};

// Answers from a file, on a thread of its own.
class LocalRankings final : public engine::Http {
 public:
  // With a single thread, requests are answered one at a time in the order sent, so service_ needs
  // no lock.
  explicit LocalRankings(std::filesystem::path file) : file_(std::move(file)) { worker_.setMaxThreadCount(1); }

  void send(const engine::HttpRequest& request, std::function<void(engine::HttpReply)> done) override {
    worker_.start([this, request, done = std::move(done)] {
      // answer() runs in the capture list, on the worker; only done runs on the thread that
      // main_thread_ belongs to.
      QMetaObject::invokeMethod(
          &main_thread_, [done, reply = answer(request)] { done(reply); }, Qt::QueuedConnection);
    });
  }

 private:
  engine::HttpReply answer(const engine::HttpRequest& request) try {
    // The service is made on the worker at the first request. If that throws, service_ stays empty
    // and the next request tries again.
    if (!service_) service_.emplace(file_);
    scores::Answer answer = service_->answer(request.form ? "POST" : "GET", request.path,
                                             request.form.value_or(engine::HttpRequest::Fields()));
    if (answer.status != 200) return {.error = std::move(answer.text), .file_error = answer.status == 500};
    return {.text = std::move(answer.text)};
  } catch (const scores::StoreError& error) {
    return {.error = error.what(), .file_error = true};
  }

  std::filesystem::path file_;
  std::optional<scores::Service> service_;
  QObject main_thread_;
  QThreadPool worker_;  // last, so that it finishes before the rest is destroyed
};

}  // namespace

std::unique_ptr<engine::Http> connect_to_scores(const engine::Settings& settings,
                                                const std::filesystem::path& data_folder) {
  if (settings.score_server.empty()) return std::make_unique<LocalRankings>(data_folder / common::kLocalRankingsFile);
  return std::make_unique<NetworkHttp>(settings.score_server);
}

}  // namespace frontend
