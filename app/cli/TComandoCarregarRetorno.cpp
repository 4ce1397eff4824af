/*
 * Runs "carregar-retorno". It parses the mode options, sends mode 3 to CarregarChaves and mode 2
 * to CarregarSaldo, and handles processed or validated guides in Executar itself. Each path opens
 * a session and runs one loader, with a terminal progress reporter over the same three stages.
 * Each copies the loader's figures out before the loader is destroyed. Each then writes either one
 * indented JSON object or text lines. Inconsistencies are read back from the database only for a
 * refused load, or, for guides, also when a resend was rejected. Every path returns 0 only on
 * success.
 */
#include "TComandoCarregarRetorno.h"

#include "TAmbiente.h"
#include "TArqCargaSaldo.h"
#include "TArqChaveIdentificacao.h"
#include "TArqRetornoGuia.h"
#include "TArvore.h"
#include "TBarraProgresso.h"
#include "TIbxUtils.h"
#include "TInconsistenciasRetornoCli.h"
#include "TInterrupcaoCli.h"
#include "TModoRecepcao.h"
#include "TProgressoTerminal.h"
#include "TRelogio.h"
#include "TSessaoCli.h"
#include "TTextoTerminal.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// The stage labels shared by the progress reporters of all three loads.
const QStringList kEtapas{QStringLiteral("Validando arquivo"), QStringLiteral("Validando informações"),
                          QStringLiteral("Incluindo informações na base")};

} // namespace

int TComandoCarregarRetorno::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    // removeAll both detects the flag and drops every copy of it, so it may stand anywhere among
    // the arguments.
    const bool validadas = argumentos.removeAll(QStringLiteral("--guias-validadas")) > 0;
    int modo = 0;
    bool modoInformado = false;
    const qsizetype opcaoModo = argumentos.indexOf(QStringLiteral("--modo"));
    if (opcaoModo >= 0) {
        modoInformado = true;
        // value() gives an empty string when --modo is the last argument, and toInt turns that, or
        // any non-number, into 0.
        modo = argumentos.value(opcaoModo + 1).toInt();
        // Removes the option and its value, or only the option when it is last: with 5 arguments
        // and --modo at index 4, min(2, 1) removes one. Only the first --modo is removed, so a
        // second one stays and fails the one-file check.
        argumentos.remove(opcaoModo, std::min<qsizetype>(2, argumentos.size() - opcaoModo));
    }
    // The modes 3 and 2 reject --guias-validadas and need exactly one file argument before their
    // own loaders run.
    if (modoInformado && modo == TModoRecepcao::ChaveIdentificacao) {
        if (validadas)
            return ErroUso(contexto, QStringLiteral("--guias-validadas não se aplica ao --modo 3."));
        if (argumentos.size() != 1)
            return ErroUso(contexto, QStringLiteral("Informe o arquivo a carregar."));
        return CarregarChaves(contexto, QFileInfo(argumentos.first()).absoluteFilePath());
    }
    if (modoInformado && modo == TModoRecepcao::Saldo) {
        if (validadas)
            return ErroUso(contexto, QStringLiteral("--guias-validadas não se aplica ao --modo 2."));
        if (argumentos.size() != 1)
            return ErroUso(contexto, QStringLiteral("Informe o arquivo a carregar."));
        return CarregarSaldo(contexto, QFileInfo(argumentos.first()).absoluteFilePath());
    }
    // Without --modo the validated flag is required. With --modo, the mode must be processed
    // guides, and adding --guias-validadas then selects validated guides instead.
    if (modoInformado ? modo != TModoRecepcao::GuiasProcessadas : !validadas)
        return ErroUso(contexto,
                       QStringLiteral("Informe --modo 4 (guias processadas), --modo 2 (saldo rescisório), "
                                      "--modo 3 (ocorrência chave de identificação) ou --guias-validadas."));
    const int tipoGuia = validadas ? TArqRetornoGuia::kValidadas : TArqRetornoGuia::kProcessadas;
    // The file count is checked only after the mode checks, so a wrong mode is reported first.
    if (argumentos.size() != 1)
        return ErroUso(contexto, QStringLiteral("Informe o arquivo a carregar."));
    const QString caminho = QFileInfo(argumentos.first()).absoluteFilePath();

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    arvore.Construir();

    // The bar writes to the error output, so the standard output holds only the result lines or
    // the JSON.
    TBarraProgresso barra(contexto.erro);
    bool sucesso = false;
    bool cancelado = false;
    QString mensagem;
    int guias = 0;
    int trabalhadores = 0;
    size_t processados = 0;
    QString guardado;
    bool reenvioRejeitado = false;
    int rejeicoes = 0;
    {
        TProgressoTerminal progresso(barra, kEtapas);
        TArqRetornoGuia carga(&sessao.Banco(), tipoGuia, &arvore);
        carga.DefinirProgresso(&progresso);
        if (sessao.Ambiente().Configuracao().GuardaArquivos())
            carga.DefinirGuarda(contexto.instalacao.PastaTemp(), TRelogio::Sistema().Agora());
        sucesso = carga.CarregarArquivo(caminho);
        cancelado = carga.Cancelado();
        mensagem = carga.MensagemResultado();
        guias = carga.GuiasGravadas();
        trabalhadores = carga.TrabalhadoresGravados();
        processados = carga.VinculosProcessados().size();
        guardado = carga.ArquivoGuardado();
        reenvioRejeitado = carga.ReenvioRejeitado();
        rejeicoes = carga.Rejeicoes();
    }
    if (!contexto.json)
        barra.Terminar(sucesso);

    // The inconsistencies are read only for a refused load, or for a stored load whose resend was
    // rejected. An interrupted load gets an empty list.
    const QJsonArray inconsistencias = (sucesso && !reenvioRejeitado) || cancelado
                                           ? QJsonArray()
                                           : TInconsistenciasRetornoCli::Listar(sessao.Banco());
    // Success is tested first, so a load reported both successful and cancelled reads "carregado".
    const QString resultado = sucesso     ? QStringLiteral("carregado")
                              : cancelado ? QStringLiteral("interrompido")
                                          : QStringLiteral("recusado");
    if (contexto.json) {
        QJsonObject saida{{"resultado", resultado},
                          {"mensagem", mensagem},
                          {"guias", guias},
                          {"trabalhadores", trabalhadores},
                          {"vinculosProcessados", static_cast<int>(processados)},
                          {"arquivoGuardado", guardado},
                          {"reenvioRejeitado", reenvioRejeitado},
                          {"rejeicoes", rejeicoes},
                          {"inconsistencias", inconsistencias}};
        // In JSON mode this object is the whole standard output; none of the text lines below are
        // written.
        contexto.saida << QJsonDocument(saida).toJson(QJsonDocument::Indented);
        return sucesso ? 0 : 1;
    }
    if (!guardado.isEmpty())
        contexto.saida << "Cópia do arquivo recebido: " << guardado << '\n';
    // A rejected resend still counts as stored (code 0), but prints the number of rejections and
    // the inconsistencies instead of the counts.
    if (sucesso && reenvioRejeitado) {
        contexto.saida << "Reenvio rejeitado: " << rejeicoes << " guia(s) recusada(s) pelo banco.\n";
        TInconsistenciasRetornoCli::Escrever(inconsistencias, contexto.saida);
    } else if (sucesso) {
        contexto.saida << "Guias carregadas: " << guias << " guia(s) de empresa, " << trabalhadores
                       << " linha(s) de trabalhador; " << processados << " vínculo(s) processado(s).\n";
    } else if (!cancelado) {
        // An interrupted load prints no result line here and still returns 1.
        contexto.saida << "Arquivo recusado: nada foi gravado.\n";
        TInconsistenciasRetornoCli::Escrever(inconsistencias, contexto.saida);
    }
    return sucesso ? 0 : 1;
}

// Follows the same steps as the guides load, with the balance loader and its own counters.
// Inconsistencies are read only for a refused file.
int TComandoCarregarRetorno::CarregarSaldo(TContextoCli& contexto, const QString& caminho) {
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    arvore.Construir();

    TBarraProgresso barra(contexto.erro);
    bool sucesso = false;
    bool cancelado = false;
    QString mensagem;
    int contas = 0;
    int vinculos = 0;
    int alteracoes = 0;
    size_t retidas = 0;
    QString guardado;
    {
        TProgressoTerminal progresso(barra, kEtapas);
        TArqCargaSaldo carga(&sessao.Banco(), &arvore);
        carga.DefinirProgresso(&progresso);
        if (sessao.Ambiente().Configuracao().GuardaArquivos())
            carga.DefinirGuarda(contexto.instalacao.PastaTemp(), TRelogio::Sistema().Agora());
        sucesso = carga.CarregarArquivo(caminho);
        cancelado = carga.Cancelado();
        mensagem = carga.MensagemResultado();
        contas = carga.ContasCarregadas();
        vinculos = carga.VinculosAtualizados();
        alteracoes = carga.AlteracoesCadastrais();
        // Only the number of held-back accounts is kept for the output; the accounts themselves
        // are not listed.
        retidas = carga.ContasRetidas().size();
        guardado = carga.ArquivoGuardado();
    }
    if (!contexto.json)
        barra.Terminar(sucesso);

    const QJsonArray inconsistencias =
        sucesso || cancelado ? QJsonArray() : TInconsistenciasRetornoCli::Listar(sessao.Banco(), 2);
    const QString resultado = sucesso     ? QStringLiteral("carregado")
                              : cancelado ? QStringLiteral("interrompido")
                                          : QStringLiteral("recusado");
    if (contexto.json) {
        QJsonObject saida{{"resultado", resultado},
                          {"mensagem", mensagem},
                          {"contas", contas},
                          {"vinculosAtualizados", vinculos},
                          {"alteracoesCadastrais", alteracoes},
                          {"contasRetidas", static_cast<int>(retidas)},
                          {"arquivoGuardado", guardado},
                          {"inconsistencias", inconsistencias}};
        contexto.saida << QJsonDocument(saida).toJson(QJsonDocument::Indented);
        return sucesso ? 0 : 1;
    }
    if (!guardado.isEmpty())
        contexto.saida << "Cópia do arquivo recebido: " << guardado << '\n';
    if (sucesso) {
        contexto.saida << TextoSaldoCarregado(contas, vinculos, alteracoes, retidas) << '\n';
    } else if (!cancelado) {
        contexto.saida << "Arquivo recusado: nada foi gravado.\n";
        TInconsistenciasRetornoCli::Escrever(inconsistencias, contexto.saida);
    }
    return sucesso ? 0 : 1;
}

// Adds the name-change and held-back parts only when their counts are above zero. For example, 3
// accounts, 2 bonds, 0 changes and 1 held back gives "Saldo rescisório carregado: 3 conta(s) de 2
// vínculo(s); 1 conta(s) de vínculos já enviados retida(s) para conferência.".
QString TComandoCarregarRetorno::TextoSaldoCarregado(int contas, int vinculos, int alteracoes,
                                                     size_t retidas) {
    QString texto =
        QStringLiteral("Saldo rescisório carregado: %1 conta(s) de %2 vínculo(s)").arg(contas).arg(vinculos);
    if (alteracoes > 0)
        texto += QStringLiteral("; %1 alteração(ões) cadastral(is) aguardando decisão").arg(alteracoes);
    if (retidas > 0)
        texto += QStringLiteral("; %1 conta(s) de vínculos já enviados retida(s) para conferência")
                     .arg(static_cast<qulonglong>(retidas));
    return texto + QLatin1Char('.');
}

// Unlike the other two loads, this one builds no tree, and its loader takes only the database.
int TComandoCarregarRetorno::CarregarChaves(TContextoCli& contexto, const QString& caminho) {
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TBarraProgresso barra(contexto.erro);
    bool sucesso = false;
    bool cancelado = false;
    QString mensagem;
    QString identificacao;
    int empresas = 0;
    int trabalhadores = 0;
    int chaves = 0;
    QString guardado;
    {
        TProgressoTerminal progresso(barra, kEtapas);
        TArqChaveIdentificacao carga(&sessao.Banco());
        carga.DefinirProgresso(&progresso);
        if (sessao.Ambiente().Configuracao().GuardaArquivos())
            carga.DefinirGuarda(contexto.instalacao.PastaTemp(), TRelogio::Sistema().Agora());
        sucesso = carga.CarregarArquivo(caminho);
        cancelado = carga.Cancelado();
        mensagem = carga.MensagemResultado();
        identificacao = carga.Identificacao();
        empresas = carga.EmpresasGravadas();
        trabalhadores = carga.TrabalhadoresGravados();
        chaves = carga.ChavesGravadas();
        guardado = carga.ArquivoGuardado();
    }
    if (!contexto.json)
        barra.Terminar(sucesso);

    const QJsonArray inconsistencias =
        sucesso || cancelado
            ? QJsonArray()
            : TInconsistenciasRetornoCli::Listar(sessao.Banco(), TArqChaveIdentificacao::kTipoArquivo);
    const QString resultado = sucesso     ? QStringLiteral("carregado")
                              : cancelado ? QStringLiteral("interrompido")
                                          : QStringLiteral("recusado");
    if (contexto.json) {
        QJsonObject saida{{"resultado", resultado},
                          {"mensagem", mensagem},
                          {"identificacao", identificacao},
                          {"empresas", empresas},
                          {"trabalhadores", trabalhadores},
                          {"acatados", chaves},
                          {"rejeitados", trabalhadores - chaves},
                          {"arquivoGuardado", guardado},
                          {"inconsistencias", inconsistencias}};
        contexto.saida << QJsonDocument(saida).toJson(QJsonDocument::Indented);
        return sucesso ? 0 : 1;
    }
    if (!guardado.isEmpty())
        contexto.saida << "Cópia do arquivo recebido: " << guardado << '\n';
    if (sucesso) {
        contexto.saida << "Ocorrências carregadas (arquivo " << TTextoTerminal::Visivel(identificacao)
                       << "): " << empresas << " empresa(s), " << trabalhadores
                       << " movimentação(ões): " << chaves << " acatada(s), " << trabalhadores - chaves
                       << " rejeitada(s).\n";
    } else if (!cancelado) {
        contexto.saida << "Arquivo recusado: nada foi gravado.\n";
        TInconsistenciasRetornoCli::Escrever(inconsistencias, contexto.saida);
    }
    return sucesso ? 0 : 1;
}
