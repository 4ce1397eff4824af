#include "TComandoSolicitarSaldo.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TNoArvoreCli.h"
#include "TRegistro.h"
#include "TResponsavel.h"
#include "TSessaoCli.h"
#include "TSolicitacaoSaldoRecisorio.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"

#include <QLocale>
#include <algorithm>

namespace {

// Message types are passed to ExibirMensagem as ints.
constexpr int kErro = 1;
constexpr int kInformacao = 2;
// The request window's prefix.
const QString kPrefixo = QStringLiteral("SS");

} // namespace

QString TComandoSolicitarSaldo::Uso() const {
    return QStringLiteral("  zorv-cli solicitar-saldo [--sem-canal] [") + TNoArvoreCli::Uso() +
           QStringLiteral("]\n");
}

int TComandoSolicitarSaldo::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    const bool semCanal = argumentos.removeAll(QStringLiteral("--sem-canal")) > 0;
    // With no item named, the whole tree is taken.
    if (argumentos.isEmpty())
        argumentos << QStringLiteral("todos");
    TNoArvoreCli alvo;
    if (!alvo.Ler(argumentos))
        return ErroUso(contexto, alvo.Erro());
    if (contexto.json)
        return ErroUso(contexto, QStringLiteral("A solicitação de saldo não tem saída JSON."));

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TIbxUtils& banco = sessao.Banco();
    TAmbiente& ambiente = sessao.Ambiente();
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    TConfiguracao configuracao = ambiente.Configuracao();
    if (semCanal) {
        configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
        ambiente.DefinirConfiguracao(configuracao);
    }
    TArvore& arvore = TArvore::Instancia();
    // ConstruirELocalizar writes its own error text; a negative index means the tree could not be
    // built or the item was not found.
    const int no = alvo.ConstruirELocalizar(arvore, contexto.erro);
    if (no < 0)
        return 1;
    const TRecArvore registro = arvore.Registros()[static_cast<size_t>(no)];

    // At level 0 the inscription type passed is 0 instead of the record's type. At level 2 the
    // list is then narrowed to the single bond whose PIS, category and admission all equal the
    // record's.
    std::vector<TChaveVinculo> vinculos = TSolicitacaoSaldoRecisorio::Vinculos(
        banco, registro.nivel == 0 ? 0 : registro.tipoInscricao, registro.inscricao);
    if (registro.nivel == 2)
        std::erase_if(vinculos, [&](const TChaveVinculo& v) {
            return v.pis != registro.pis || v.categoria != registro.categoria || v.admissao != registro.admissao;
        });
    if (vinculos.empty()) {
        contexto.erro << "Nenhum vínculo com dados de rescisão para solicitar o saldo.\n";
        return 1;
    }

    TResponsavel responsavel(&banco, &arvore);
    // A responsible party with inscription type 0 counts as missing.
    if (!responsavel.ConsultarResponsavel() || responsavel.TipoInscricao() == 0) {
        contexto.erro << "Nenhum responsável cadastrado.\n";
        return 1;
    }
    TVerificadorCertificadoCanal certificado(utilitarios, configuracao);
    // With an inactive channel there is only a notice. With an active one, Verificar returns an
    // empty string when the certificate passes, or else a code shown with the "FE" prefix.
    if (!certificado.CanalAtivo()) {
        contexto.saida << "Modo de teste: a solicitação não passa pelo canal de transmissão e o certificado "
                          "digital não é verificado.\n";
    } else {
        const QString recusa = certificado.Verificar(responsavel);
        if (!recusa.isEmpty()) {
            contexto.saida.flush();
            utilitarios.ExibirMensagem(QStringLiteral("FE") + recusa, kErro, 0, QString(), 0, TBotaoMensagem::OK);
            return 1;
        }
    }
    contexto.saida.flush();

    const QString pasta = TSolicitacaoSaldoRecisorio::Pasta(TRegistro(), contexto.instalacao,
                                                            !certificado.CanalAtivo());
    TSolicitacaoSaldoRecisorio solicitacao(&banco, utilitarios, configuracao);
    const bool enviada = solicitacao.Solicitar(pasta, vinculos);
    // A folder failure is printed even when the request went out. The result message is always
    // shown, as information when sent and as an error otherwise.
    if (!solicitacao.FalhaPasta().isEmpty())
        contexto.erro << solicitacao.FalhaPasta() << '\n';
    utilitarios.ExibirMensagem(kPrefixo + solicitacao.MensagemResultado(), enviada ? kInformacao : kErro, 0,
                               QString(), 0, TBotaoMensagem::OK);
    if (!enviada)
        return 1;
    contexto.saida << "Saldo solicitado: " << solicitacao.Trabalhadores() << " vínculo(s) de "
                   << solicitacao.Empresas() << " empresa(s).\n"
                   << "Protocolo: " << TFormatacao::TextoProtocolo(solicitacao.ProtocoloEnviado()) << '\n'
                   << "Envio: "
                   << QLocale::c().toString(TDataHora::ParaDataHora(solicitacao.DataEnvio()),
                                            QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                   << '\n';
    if (!solicitacao.ArquivoGuardado().isEmpty())
        contexto.saida << "Cópia do arquivo gerado: " << solicitacao.ArquivoGuardado() << '\n';
    if (!certificado.CanalAtivo())
        contexto.saida << "Modo de teste: nada foi enviado ao banco.\n";
    return 0;
}
