#pragma once

#include <exception>
#include <utility>

// The application's handler of failures that no code handled: the failure is written to the
// error log and shown in a message box (TUtilitarios::TratarExcecao); the operation that failed
// is abandoned and the program goes on.
class TTratadorExcecao {
public:
    // Runs the work; a failure that escapes it goes to the handler. Answers whether the work
    // ended without one.
    template <typename Trabalho> static bool Executar(Trabalho&& trabalho) {
        try {
            std::forward<Trabalho>(trabalho)();
            return true;
        } catch (...) {
            Tratar(std::current_exception());
            return false;
        }
    }
    // Hands a caught failure to the handler (one that is no std::exception is logged as an
    // unknown failure).
    static void Tratar(std::exception_ptr falha);
};
