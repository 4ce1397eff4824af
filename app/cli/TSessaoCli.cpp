#include "TSessaoCli.h"

#include "TAmbiente.h"
#include "TIbxUtils.h"
#include "TUtilitarios.h"

TSessaoCli::TSessaoCli(const TInstalacao& instalacao)
    : m_Banco(TIbxUtils::Instancia()), m_Ambiente(TAmbiente::Instancia()),
      m_Inicio(instalacao, m_Banco, TUtilitarios::Instancia(), m_Ambiente) {
    m_Pronta = m_Inicio.Iniciar() == TSituacaoInicio::Pronto;
}

TSessaoCli::~TSessaoCli() {
    if (!m_Pronta)
        return;
    try {
        m_Inicio.Encerrar();
    } catch (const std::exception&) {
        // The exit never raises: the command's own outcome is what the user must see.
    }
}
