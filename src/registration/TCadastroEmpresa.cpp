/*
 * Holds the company-entry rules on top of TEmpresa, TEndereco and TUtilitarios. ValidarCampos
 * chains the field checks into a TSequenciaValidacao. ConferirInscricao looks up a typed
 * inscription in a second TEmpresa read from the same m_Banco and m_Arvore. Salvar and Excluir
 * each run a lookup, the checks, a yes/no question and the write, in that order. Every message
 * number is joined to Prefixo before it reaches ExibirMensagem, and each outcome is reported as a
 * TResultadoCadastro or TInscricaoInformada value.
 */
#include "TCadastroEmpresa.h"

#include "EBancoDados.h"
#include "TApresentadorMensagem.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TSequenciaValidacao.h"
#include "TUtilitarios.h"

namespace {
// Both constants feed only the final FPAS check in ValidarCampos.
constexpr int kCategoriaDomestico = 6;
const QString kFpasDomestico = QStringLiteral("868");
} // namespace

TCadastroEmpresa::TCadastroEmpresa(TUtilitarios& utilitarios, TDBUtils* banco, TArvore* arvore)
    : m_Utilitarios(utilitarios), m_Banco(banco), m_Arvore(arvore) {}

QString TCadastroEmpresa::ValidarCampos(TEmpresa& empresa) {
    TEndereco& endereco = empresa.Endereco();
    // Each check is paired with a lambda that reads the error code when the check fails. A failure
    // therefore reports the code left by the object whose Validar ran: address checks read
    // TEndereco's code, the others read TEmpresa's.
    auto codigoEmpresa = [&empresa] { return empresa.CodigoErro(); };
    auto codigoEndereco = [&endereco] { return endereco.CodigoErro(); };
    TSequenciaValidacao sequencia;
    sequencia.Adicionar(QStringLiteral("tipo"), [&] { return empresa.ValidarTipoInscricao(); }, codigoEmpresa);
    sequencia.Adicionar(QStringLiteral("inscricao"), [&] { return empresa.ValidarInscricao(); }, codigoEmpresa);
    sequencia.Adicionar(QStringLiteral("razao"), [&] { return empresa.ValidarRazaoSocial(true); }, codigoEmpresa);
    sequencia.Adicionar(QStringLiteral("logradouro"), [&] { return endereco.ValidarLogradouro(); }, codigoEndereco);
    sequencia.Adicionar(QStringLiteral("bairro"), [&] { return endereco.ValidarBairro(); }, codigoEndereco);
    sequencia.Adicionar(QStringLiteral("cep"), [&] { return endereco.ValidarCEP(); }, codigoEndereco);
    sequencia.Adicionar(QStringLiteral("cidade"), [&] { return endereco.ValidarLocalidade(); }, codigoEndereco);
    sequencia.Adicionar(QStringLiteral("uf"), [&] { return endereco.ValidarUF(); }, codigoEndereco);
    sequencia.Adicionar(QStringLiteral("ddd"), [&] { return empresa.ValidarDDD(); }, codigoEmpresa);
    sequencia.Adicionar(QStringLiteral("telefone"), [&] { return empresa.ValidarTelefone(); }, codigoEmpresa);
    // Two entries share the name "cnae" and the presence check comes first, so an empty or blank
    // CNAE fails with 0019 before ValidarCNAE runs. Only a filled CNAE reaches ValidarCNAE's own
    // code. The FPAS and SIMPLES pairs below follow the same pattern with 0070 and 0125.
    sequencia.Adicionar(
        QStringLiteral("cnae"), [&] { return !empresa.CNAE().trimmed().isEmpty(); }, [] { return QStringLiteral("0019"); });
    sequencia.Adicionar(QStringLiteral("cnae"), [&] { return empresa.ValidarCNAE(); }, codigoEmpresa);
    sequencia.Adicionar(
        QStringLiteral("fpas"), [&] { return !empresa.FPAS().trimmed().isEmpty(); }, [] { return QStringLiteral("0070"); });
    sequencia.Adicionar(QStringLiteral("fpas"), [&] { return empresa.ValidarFPAS(); }, codigoEmpresa);
    // A Simples() of 0 is treated as no choice made. ConferirInscricao sets exactly 0 after a
    // copy, so this check then fails with 0125 until the user picks a value.
    sequencia.Adicionar(
        QStringLiteral("simples"), [&] { return empresa.Simples() != 0; }, [] { return QStringLiteral("0125"); });
    sequencia.Adicionar(QStringLiteral("simples"), [&] { return empresa.ValidarSimples(); }, codigoEmpresa);
    sequencia.Adicionar(
        QStringLiteral("fpas"),
        [&] {
            // Passes when FPAS is kFpasDomestico, or when ContarVinculos finds no bond of category
            // kCategoriaDomestico for this inscription. For example, FPAS "115" with one such bond
            // gives a count of 1, and the entry fails with 0429 under the name "fpas".
            return empresa.FPAS().trimmed() == kFpasDomestico ||
                   empresa.ContarVinculos(empresa.TipoInscricao(), kCategoriaDomestico, true,
                                          empresa.InscricaoNumero()) == 0;
        },
        [] { return QStringLiteral("0429"); });
    // Answers the failing field's name, or an empty string when all checks pass; Salvar only tests
    // the result for emptiness.
    return sequencia.Executar(Prefixo, m_Utilitarios);
}

TCadastroEmpresa::TInscricaoInformada TCadastroEmpresa::ConferirInscricao(TEmpresa& empresa, bool copiar) {
    const int tipo = empresa.TipoInscricao();
    // Only inscription types 1 and 2 with a non-zero number are looked up; anything else answers
    // Livre without a database read.
    if ((tipo != 1 && tipo != 2) || empresa.InscricaoNumero() == 0)
        return TInscricaoInformada::Livre;
    // A separate TEmpresa is used so the lookup does not overwrite the fields the user is typing
    // into `empresa`.
    TEmpresa registrada(m_Banco, m_Arvore);
    // A failed lookup shows 0144 but still answers Livre, which leaves the key check to Salvar.
    if (!registrada.ConsultarPorInscricao(tipo, empresa.InscricaoNumero())) {
        m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0144"), 1, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        return TInscricaoInformada::Livre;
    }
    if (registrada.Quantidade() == 0)
        return TInscricaoInformada::Livre;
    const QString estado = registrada.Estado().trimmed();
    // States "E" and "A" mean the key already holds a company. Any other state of a found row
    // falls through and is treated as the responsible party below.
    if (estado == u"E" || estado == u"A") {
        m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0207"), 1, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        return TInscricaoInformada::Empresa;
    }
    // The copy fills the identity and address from the registered row, then blanks CNAE, FPAS and
    // SIMPLES. The presence checks in ValidarCampos (0019, 0070, 0125) then force the user to
    // supply them.
    if (copiar) {
        empresa.DefinirRazaoSocial(registrada.RazaoSocial());
        empresa.DefinirTelefone(registrada.Telefone());
        empresa.DefinirDDD(registrada.DDD());
        TEndereco& origem = registrada.Endereco();
        TEndereco& destino = empresa.Endereco();
        destino.DefinirLogradouro(origem.Logradouro());
        destino.DefinirBairro(origem.Bairro());
        destino.DefinirLocalidade(origem.Localidade());
        destino.DefinirCEP(origem.CEP());
        destino.DefinirUF(origem.UF());
        empresa.DefinirCNAE(QString());
        empresa.DefinirFPAS(QString());
        empresa.DefinirSimples(0);
    }
    return TInscricaoInformada::Responsavel;
}

TResultadoCadastro TCadastroEmpresa::Salvar(TEmpresa& empresa, bool inclusao) {
    if (inclusao) {
        TEmpresa existente(m_Banco, m_Arvore);
        // Uses ConsultarEmpresa rather than the lookup in ConferirInscricao. The save is refused
        // with 0207 only when the query succeeds and returns at least one row; a failed query lets
        // the save go on to the field checks.
        if (existente.ConsultarEmpresa(empresa.TipoInscricao(), empresa.InscricaoNumero()) &&
            existente.Quantidade() > 0) {
            m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0207"), 1, 0, QString(), 0, TBotaoMensagem::OK);
            return TResultadoCadastro::Recusado;
        }
    }
    // ValidarCampos has already shown the failure message, so nothing more is shown here.
    if (!ValidarCampos(empresa).isEmpty())
        return TResultadoCadastro::Recusado;
    // Any answer other than Sim, including closing the dialog, counts as a cancel, and nothing is
    // written.
    if (m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0035"), 3, 0, QString(), 0,
                                     TBotaoMensagem::Sim | TBotaoMensagem::Nao) != TBotaoMensagem::ResultadoSim)
        return TResultadoCadastro::Cancelado;
    // On a failed write, the object's CodigoErro supplies the message number shown to the user.
    const bool gravou = inclusao ? empresa.Incluir() : empresa.Alterar();
    if (!gravou) {
        m_Utilitarios.ExibirMensagem(Prefixo + empresa.CodigoErro(), 1, 0, QString(), 0, TBotaoMensagem::OK);
        return TResultadoCadastro::Recusado;
    }
    // The second argument selects the kind of success message: 0 after an inclusion, 1 after an
    // alteration, and 2 after the delete in Excluir.
    m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, inclusao ? 0 : 1);
    return TResultadoCadastro::Gravado;
}

TResultadoCadastro TCadastroEmpresa::Excluir(TEmpresa& empresa) {
    // The question defaults to 0036 and is replaced by the stronger case found below. A bond with
    // IC_ESTADO_MOVIMENTO = 1 selects 0446; otherwise any bond at all selects 0002.
    QString pergunta = QStringLiteral("0036");
    try {
        TEmpresa consulta(m_Banco, m_Arvore);
        auto& banco = consulta.Banco();
        const TParametros chave = {empresa.TipoInscricao(), empresa.InscricaoNumero()};
        // FIRST 1 keeps each probe to one row, since only whether a row exists is used.
        const auto noMovimento = banco.Query(
            QStringLiteral("SELECT FIRST 1 NU_PIS FROM SFGTBG04_VINCULO_EMPREGATICIO "
                           "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND IC_ESTADO_MOVIMENTO = 1"),
            chave);
        if (!noMovimento->Vazio()) {
            pergunta = QStringLiteral("0446");
        } else {
            const auto vinculos =
                banco.Query(QStringLiteral("SELECT FIRST 1 NU_PIS FROM SFGTBG04_VINCULO_EMPREGATICIO "
                                           "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                            chave);
            if (!vinculos->Vazio())
                pergunta = QStringLiteral("0002");
        }
    } catch (const EBancoDados&) {
        // A database failure during either probe refuses the delete before any question is asked.
        m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0144"), 1, 0, QString(), 0, TBotaoMensagem::OK);
        return TResultadoCadastro::Recusado;
    }
    // The fifth argument is 1 here, where Salvar passes 0, so the delete question gets a different
    // default button.
    if (m_Utilitarios.ExibirMensagem(Prefixo + pergunta, 3, 0, QString(), 1,
                                     TBotaoMensagem::Sim | TBotaoMensagem::Nao) != TBotaoMensagem::ResultadoSim)
        return TResultadoCadastro::Cancelado;
    try {
        empresa.Excluir();
    } catch (const EBancoDados&) {
        m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0144"), 1, 0, QString(), 0, TBotaoMensagem::OK);
        return TResultadoCadastro::Recusado;
    }
    m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, 2);
    return TResultadoCadastro::Gravado;
}
