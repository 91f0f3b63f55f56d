// idle-clients hold HOST PORT COUNT: opens COUNT connections to HOST:PORT, prints
//     "held N" once they are open, and keeps them idle until SIGINT or SIGTERM.
// idle-clients sink PORT: accepts every connection on 127.0.0.1:PORT and keeps it, idle,
//     until SIGINT or SIGTERM.
//
// The benchmark puts a line between the two and reads the line's memory meanwhile.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <list>
#include <string>

namespace {

void acceptForever(asio::ip::tcp::acceptor& acceptor, std::list<asio::ip::tcp::socket>& held) {
    acceptor.async_accept([&](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (!ec) {
            held.push_back(std::move(socket));
        }
        if (ec != asio::error::operation_aborted) {
            acceptForever(acceptor, held);
        }
    });
}

int run(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    asio::io_context context;
    asio::signal_set stop(context, SIGINT, SIGTERM);
    std::list<asio::ip::tcp::socket> held;

    if (mode == "hold" && argc == 5) {
        const auto address = asio::ip::make_address(argv[2]);
        const auto port = static_cast<unsigned short>(std::atoi(argv[3]));
        const long count = std::atol(argv[4]);
        for (long i = 0; i < count; ++i) {
            asio::ip::tcp::socket socket(context);
            asio::error_code ec;
            socket.connect({address, port}, ec);
            if (ec) {
                std::fprintf(stderr, "connection %ld failed: %s\n", i + 1, ec.message().c_str());
                return 1;
            }
            held.push_back(std::move(socket));
        }
        std::printf("held %ld\n", count);
        std::fflush(stdout);
        stop.async_wait([](const asio::error_code&, int) {});
        context.run();
        return 0;
    }
    if (mode == "sink" && argc == 3) {
        asio::ip::tcp::acceptor acceptor(
            context,
            {asio::ip::address_v4::loopback(), static_cast<unsigned short>(std::atoi(argv[2]))});
        acceptForever(acceptor, held);
        stop.async_wait([&](const asio::error_code&, int) { acceptor.close(); });
        context.run();
        return 0;
    }
    std::fprintf(stderr, "usage: idle-clients hold HOST PORT COUNT | idle-clients sink PORT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A failure of the network or of the system is said in one line, instead of an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "idle-clients: %s\n", error.what());
        return 1;
    }
}
