#include "TTratadorExcecao.h"

#include "TUtilitarios.h"

#include <stdexcept>

namespace {
// A failure of unknown kind, so the handler logs something meaningful.
class EFalhaDesconhecida : public std::runtime_error {
public:
    EFalhaDesconhecida() : std::runtime_error("Falha de tipo desconhecido.") {}
};
} // namespace

void TTratadorExcecao::Tratar(std::exception_ptr falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& excecao) {
        TUtilitarios::Instancia().TratarExcecao(excecao);
    } catch (...) {
        TUtilitarios::Instancia().TratarExcecao(EFalhaDesconhecida());
    }
}
