#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "TestHttpServer.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class Http : public ::testing::Test {
 protected:
  // A proxy from the environment must not stand between the test and its own server.
  void SetUp() override { ::setenv("no_proxy", "127.0.0.1,localhost", 1); }

  // What the game does: look once per frame until the request is done.
  static void PollUntilDone(const HttpHeadRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!request.GetIsDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(request.GetIsDone()) << "the request never ended";
  }
};

}  // namespace

TEST_F(Http, StatusDecidesTheResultAndRedirectsAreNotFollowed) {
  struct Case {
    int status;
    HttpResult result;
  };
  const std::vector<Case> cases{
      {200, HttpResult::Success},       {204, HttpResult::Success},       {302, HttpResult::Success},
      {404, HttpResult::ProtocolError}, {503, HttpResult::ProtocolError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    TestHttpServer server(TestHttpServer::Mode::Answer, c.status, "Location: http://example.invalid/elsewhere\r\n");
    HttpHeadRequest request(server.Url("/generate_204"), 5);
    EXPECT_FALSE(request.GetIsDone());
    EXPECT_EQ(request.Result(), HttpResult::InProgress);
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.Result(), c.result) << request.Error();
    EXPECT_EQ(request.ResponseCode(), c.status);
    EXPECT_EQ(request.Error().empty(), c.result == HttpResult::Success) << request.Error();
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u) << "one request, no redirect followed";
    EXPECT_EQ(requests[0].rfind("HEAD /generate_204 HTTP/1.1\r\n", 0), 0u) << requests[0];
  }
}

TEST_F(Http, ASilentServerRunsIntoTheTimeOut) {
  TestHttpServer server(TestHttpServer::Mode::Hang);
  HttpHeadRequest request(server.Url(), 0.3);
  request.Send();
  PollUntilDone(request);
  EXPECT_EQ(request.Result(), HttpResult::Timeout) << request.Error();
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(Http, NoServerIsAConnectionError) {
  int port;
  { port = TestHttpServer(TestHttpServer::Mode::Answer).Port(); }  // the port is free again, nobody listens
  HttpHeadRequest request("http://127.0.0.1:" + std::to_string(port) + "/", 5);
  request.Send();
  PollUntilDone(request);
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
  EXPECT_FALSE(request.Error().empty());
}

TEST_F(Http, OnlyHttpAndHttpsAreSpoken) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url"}) {
    SCOPED_TRACE(url);
    HttpHeadRequest request(url, 5);
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request.ResponseCode(), 0);
  }
}

TEST_F(Http, AbortEndsAWaitingRequestAtOnce) {
  TestHttpServer server(TestHttpServer::Mode::Hang);
  HttpHeadRequest request(server.Url(), 60);  // far longer than the test may take
  request.Send();
  const auto giveUp = std::chrono::steady_clock::now() + 5s;
  while (server.Accepted() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(server.Accepted(), 1);
  request.Abort();
  PollUntilDone(request);
  EXPECT_EQ(request.Result(), HttpResult::Aborted);
}

TEST_F(Http, DestroyingARunningRequestAbortsIt) {
  TestHttpServer server(TestHttpServer::Mode::Hang);
  {
    HttpHeadRequest request(server.Url(), 60);
    request.Send();
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (server.Accepted() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  }  // would wait out the 60 s time-out if the destructor did not abort; ctest's limit would fail it
  EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(Http, MisuseIsAProgrammingError) {
  EXPECT_THROW(HttpHeadRequest("http://127.0.0.1/", -1), std::invalid_argument);
  TestHttpServer server(TestHttpServer::Mode::Answer);
  HttpHeadRequest request(server.Url(), 5);
  request.Send();
  EXPECT_THROW(request.Send(), std::logic_error);
  PollUntilDone(request);

  HttpHeadRequest never(server.Url(), 5);
  never.Abort();
  EXPECT_TRUE(never.GetIsDone());
  EXPECT_EQ(never.Result(), HttpResult::Aborted);
  EXPECT_THROW(never.Send(), std::logic_error);
}
