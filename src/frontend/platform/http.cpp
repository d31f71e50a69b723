#include "frontend/platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace frontend {
namespace {

constexpr std::chrono::seconds kPatience{10};

QByteArray url_encoded(const engine::HttpRequest::Fields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) {
    pairs += QByteArray::fromStdString(name).toPercentEncoding() + '=' +
             QByteArray::fromStdString(value).toPercentEncoding();
  }
  return pairs.join('&');
}

engine::HttpReply outcome(QNetworkReply& reply) {
  if (reply.error() != QNetworkReply::NoError) return {.error = reply.errorString().toStdString()};
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status / 100 != 2) return {.error = "HTTP status " + std::to_string(status)};
  return {.text = reply.readAll().toStdString()};
}

class NetworkHttp final : public engine::Http {
 public:
  explicit NetworkHttp(std::string server) : server_(std::move(server)) {
    if (server_.ends_with('/')) server_.pop_back();
  }

  void send(const engine::HttpRequest& request, std::function<void(engine::HttpReply)> done) override {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(server_ + request.path)));
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name.c_str(), value.c_str());
    if (request.form) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");

    QNetworkReply* reply = request.form ? network_.post(outgoing, url_encoded(*request.form)) : network_.get(outgoing);
    QTimer::singleShot(kPatience, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &network_, [reply, done = std::move(done)] {
      reply->deleteLater();
      done(outcome(*reply));
    });
  }

 private:
  std::string server_;
  QNetworkAccessManager network_;
};

}  // namespace

std::unique_ptr<engine::Http> connect_to_scores(const engine::Settings& settings,
                                                const std::filesystem::path& /*data_folder*/) {
  return std::make_unique<NetworkHttp>(settings.score_server);
}

}  // namespace frontend
