/*
 * Imports a payroll text file in four passes over the lines the base file class read: structure,
 * keys, order and fields, then writing. Importar runs each pass only if the previous one
 * succeeded; the first three share one read transaction and the last has its own write
 * transaction. Each failed rule goes through Registrar, which clears m_ExecucaoValida and records
 * an inconsistency against m_Indice, the per-line context built in the structure pass and read by
 * every later pass. State carried from line to line (previous company key, current company and
 * worker lines, admissions by PIS, competences seen, whether complements are allowed) is reset by
 * Limpar at the start of each run.
 */
#include "TArqFolha.h"

#include "EArquivoInterrompido.h"
#include "TComplementoSaldo.h"
#include "TConsultasSistema.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TEscopoTransacao.h"
#include "TGravacaoFolha.h"
#include "TJanelaProrata.h"
#include "TLayoutFolha.h"
#include "TLeituraFolha.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TRespostasReferencia.h"
#include "TTrabalhador.h"
#include "TValidacao.h"
#include "TVinculo.h"

namespace {

using L = TLayoutFolha;
using K = TLayoutFolha::ChaveTrabalhador;

// "40" lines go to VerificarTrabalhador; "43" to "45" go to VerificarComplemento and must repeat
// the key of the last "40".
bool Trabalhista(const QString& registro) {
    return registro == u"40" || registro == u"43" || registro == u"44" || registro == u"45";
}

// Any other record type stops the structure pass with message 113.
bool Conhecido(const QString& registro) {
    return registro == u"00" || registro == u"10" || registro == u"90" || Trabalhista(registro);
}

// Codes arrive as text, e.g. "0372" gives 372; text with anything but digits gives 0.
int Numero(const QString& codigo) {
    return codigo.toInt();
}

} // namespace

TArqFolha::TArqFolha(TDBUtils* banco, TArvore* arvore) : TArquivo(banco), m_Arvore(arvore) {}

TArqFolha::~TArqFolha() = default;

// m_EmpresaAnterior starts at -1, so the first company's key, never negative, passes the
// ascending-order check.
void TArqFolha::Limpar() {
    TArquivo::Limpar();
    m_Cancelado = false;
    m_Indice.clear();
    m_ExecucaoValida = true;
    m_EmpresaAnterior = -1;
    m_LinhaEmpresa = -1;
    m_LinhaTrabalhador = -1;
    m_AdmissoesPorPIS.clear();
    m_Competencias.clear();
    m_ComplementoPermitido = true;
}

// The entities built line by line live only for the run and are released once it ends.
void TArqFolha::LiberarAgregados() {
    TArquivo::LiberarAgregados();
    m_Responsavel.reset();
    m_Empresa.reset();
    m_Trabalhador.reset();
    m_Complemento.reset();
    m_Gravacao.reset();
}

// A cancellation is latched: once seen it stays set, and every pass polls this at each line.
bool TArqFolha::Continuar() {
    if (m_Progresso->Cancelado())
        m_Cancelado = true;
    return !m_Cancelado;
}

bool TArqFolha::Importar() {
    // A run without a progress object uses the inert one, so no later call on m_Progresso meets a
    // null pointer.
    m_Progresso = m_Progresso != nullptr ? m_Progresso : &m_ProgressoNulo;
    Limpar();
    DefinirTipoArquivo(1);
    // The reference tables are read once for the run, whatever the number of lines that ask.
    m_Referencias = std::make_unique<TRespostasReferencia>(Banco());
    bool sucesso = false;
    try {
        LimparInconsistencias();
        if (!AbrirLeitura()) {
            // The reason first: the content has room for 70 characters, a path may not fit.
            const QString motivo = MotivoFalha();
            Registrar(-1, 151,
                      motivo.isEmpty() ? NomeArquivo() : motivo + QStringLiteral(": ") + NomeArquivo());
        } else {
            DescartarLinhasFinais();
            // The index has one default entry per line and is sized after the trailing lines are
            // dropped, so positions in m_Indice and Linhas() agree.
            m_Indice.assign(static_cast<size_t>(Linhas().size()), {});
            m_Progresso->DefinirMaximo(static_cast<int>(5 * Linhas().size()));
            {
                // The checks only read: one transaction for all their queries.
                TEscopoTransacao leitura(Banco());
                m_Progresso->MarcarEtapa(1);
                // The keys pass runs only when the structure pass succeeded, because it reads the
                // record types that pass wrote into m_Indice.
                sucesso = PassoEstrutura() && PassoChaves();
                // Messages from each pass are confirmed before the next pass starts.
                ConfirmarInconsistencias();
                m_Progresso->MarcarEtapa(5);
                if (sucesso) {
                    m_Progresso->MarcarEtapa(2);
                    sucesso = PassoCampos();
                    ConfirmarInconsistencias();
                    m_Progresso->MarcarEtapa(6);
                }
                // The read transaction is confirmed even when a check failed, since it only read.
                leitura.Confirmar();
            }
            if (sucesso) {
                m_Progresso->MarcarEtapa(3);
                sucesso = PassoGravacao();
                if (sucesso)
                    m_Progresso->MarcarEtapa(7);
            }
        }
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    // This confirms what the writing pass or an interruption recorded, then closes the file and
    // releases the entities and reference tables on every path.
    ConfirmarInconsistencias();
    Fechar();
    LiberarAgregados();
    m_Referencias.reset();
    // A cancelled run reports failure even when the pass that saw it returned true.
    return sucesso && !m_Cancelado;
}

// During a run, queries go to the cached reference tables; once m_Referencias is reset they go
// straight to the database.
TDBUtils& TArqFolha::Consultas() {
    return m_Referencias ? static_cast<TDBUtils&>(*m_Referencias) : Banco();
}

// Lines are removed from the end until one ends with "*", so blank lines after the trailer are
// dropped; a file without any "*" ends up empty and is refused by the structure pass.
void TArqFolha::DescartarLinhasFinais() {
    QStringList& linhas = Linhas();
    while (!linhas.isEmpty() && TArquivo::Campo(linhas.last(), L::FimRegistro) != u"*")
        linhas.removeLast();
}

// Every message, at any pass, marks the run invalid; the context comes from the line's index
// entry, and the line number is the index plus one.
void TArqFolha::Registrar(int indice, int mensagem, const QString& conteudo) {
    m_ExecucaoValida = false;
    RegistrarInconsistencia(TContextoLinha::Dados(m_Indice, indice, conteudo), mensagem, indice + 1);
}

void TArqFolha::Registrar(int indice, const QString& codigo, const QString& conteudo) {
    Registrar(indice, Numero(codigo), conteudo);
}

// A field with anything but digits records message 11 with the labelled field, and the caller
// skips the field's own rule.
bool TArqFolha::Numerico(int indice, const TCampoArquivo& campo) {
    const QString& linha = Linhas().at(indice);
    if (TValidacao::SoDigitos(TArquivo::Campo(linha, campo)))
        return true;
    Registrar(indice, 11, TArquivo::Rotulado(linha, campo));
    return false;
}

// A blank field or an all-digit field is read into data; anything else records 212 and leaves data
// as it was.
bool TArqFolha::LerData(int indice, const TCampoArquivo& campo, TDateTime& data) {
    const QString& linha = Linhas().at(indice);
    const QString texto = TArquivo::Campo(linha, campo);
    if (!TValidacao::EmBranco(texto) && !TValidacao::SoDigitos(texto)) {
        Registrar(indice, 212, TArquivo::Rotulado(linha, campo));
        return false;
    }
    data = TLeituraFolha::Data(linha, campo);
    return true;
}

// A failed rule whose entity gave no code records 250.
void TArqFolha::Verificar(int indice, bool valido, const QString& codigo, const QString& conteudo) {
    if (!valido)
        Registrar(indice, codigo.isEmpty() ? 250 : Numero(codigo), conteudo);
}

// ---- Pass 1: structure ------------------------------------------------------------------

bool TArqFolha::PassoEstrutura() {
    const QStringList& linhas = Linhas();
    const int total = static_cast<int>(linhas.size());
    // A binary file is refused before any line is indexed.
    if (Binario()) {
        Registrar(-1, 385, QStringLiteral("Arquivo binário, não é um arquivo de folha"));
        return false;
    }
    int empresaAtual = -1;
    int trabalhadorAtual = -1;
    // A cut equal to the one of the line's company or worker takes that text, so a large file's
    // index holds each inscription, PIS and record type once rather than once per line.
    QHash<QString, QString> registros;
    // When a worker record's field text equals that of its owner line (the company for "40", the
    // last "40" for a complement), the owner's QString is assigned, so both share one buffer.
    const auto compartilhar = [this](QString& campo, int dono, QString TContextoLinha::*membro) {
        if (dono >= 0 && campo == m_Indice[static_cast<size_t>(dono)].*membro)
            campo = m_Indice[static_cast<size_t>(dono)].*membro;
    };
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        const QString& linha = linhas.at(i);
        TContextoLinha& entrada = m_Indice[static_cast<size_t>(i)];
        entrada.registro = TArquivo::Campo(linha, L::TipoRegistro);
        // The hash keeps the first QString seen for each record type and returns it, so every line
        // of the same type holds that shared copy.
        entrada.registro = *registros.insert(entrada.registro, registros.value(entrada.registro, entrada.registro));
        if (entrada.registro == u"00") {
            entrada.tipoInscricao = TArquivo::Campo(linha, L::Cabecalho::TipoInscricao);
            entrada.inscricao = TArquivo::Campo(linha, L::Cabecalho::Inscricao);
            entrada.nome = TLeituraFolha::Texto(linha, L::Cabecalho::RazaoSocial);
        } else if (entrada.registro == u"10") {
            entrada.tipoInscricao = TArquivo::Campo(linha, L::Empresa::TipoInscricao);
            entrada.inscricao = TArquivo::Campo(linha, L::Empresa::Inscricao);
            entrada.nome = TLeituraFolha::Texto(linha, L::Empresa::RazaoSocial);
        } else if (Trabalhista(entrada.registro)) {
            entrada.tipoInscricao = TArquivo::Campo(linha, K::TipoInscricao);
            entrada.inscricao = TArquivo::Campo(linha, K::Inscricao);
            entrada.pis = TArquivo::Campo(linha, K::PIS);
            entrada.categoria = TArquivo::Campo(linha, K::Categoria);
            entrada.admissao = TArquivo::Campo(linha, K::DataAdmissao);
            // Only "40" lines carry a name; complement entries keep nome empty.
            if (entrada.registro == u"40")
                entrada.nome = TLeituraFolha::Texto(linha, L::Trabalhador::Nome);
            // The owner is taken before this line updates empresaAtual and trabalhadorAtual, so a
            // "40" shares with the preceding company and a complement with the preceding "40".
            const int dono = entrada.registro == u"40" ? empresaAtual : trabalhadorAtual;
            compartilhar(entrada.tipoInscricao, dono, &TContextoLinha::tipoInscricao);
            compartilhar(entrada.inscricao, dono, &TContextoLinha::inscricao);
            if (entrada.registro != u"40") {
                compartilhar(entrada.pis, dono, &TContextoLinha::pis);
                compartilhar(entrada.categoria, dono, &TContextoLinha::categoria);
                compartilhar(entrada.admissao, dono, &TContextoLinha::admissao);
            }
        }
        // A "10" starts a new company and clears the current worker; a "40" becomes the current
        // worker; other records leave both as they were.
        if (entrada.registro == u"10" || entrada.registro == u"40") {
            empresaAtual = entrada.registro == u"10" ? i : empresaAtual;
            trabalhadorAtual = entrada.registro == u"40" ? i : -1;
        }
        // Header and trailer have no company; only worker records get a worker line, which is -1
        // for a complement before any "40" of its company.
        entrada.linhaEmpresa = entrada.registro == u"00" || entrada.registro == u"90" ? -1 : empresaAtual;
        entrada.linhaTrabalhador = Trabalhista(entrada.registro) ? trabalhadorAtual : -1;
        m_Progresso->Avancar(false);
    }

    // The first failed rule ends the pass: after a broken structure nothing further says more.
    for (int i = 0; i < total; ++i) {
        // A line of another length would be read half or not at all: the file is refused.
        if (linhas.at(i).size() != L::kTamanhoLinha) {
            Registrar(i, 385, QStringLiteral("Linha com %1 caracteres").arg(linhas.at(i).size()));
            return false;
        }
    }
    // By now every line has the file's fixed length, so the record types read in the first loop
    // are whole.
    auto tipo = [&](int i) { return m_Indice[static_cast<size_t>(i)].registro; };
    // Four lines is the minimum: header, company, worker and trailer.
    if (total < 4 || tipo(0) != u"00" || tipo(1) != u"10" || tipo(2) != u"40" || tipo(total - 1) != u"90") {
        LayoutFora(total);
        return false;
    }
    for (int i = 1; i < total; ++i) {
        const QString registro = tipo(i);
        if (!Conhecido(registro)) {
            Registrar(i, 113, registro);
            return false;
        }
        // A broken sequence is recorded at the record that should not follow: a second "00",
        // anything after a "90" (so a "90" before the last line, or a second one, is found at
        // its follower), or a "10" followed by anything but a "40". A worker record may be
        // followed by any record but a "00".
        const QString anterior = tipo(i - 1);
        if (registro == u"00" || anterior == u"90" || (anterior == u"10" && registro != u"40")) {
            Registrar(i, 135, registro);
            return false;
        }
    }
    return true;
}

// The file does not open with "00", "10", "40" or does not end with "90": the first line out of
// place is named, with its record type (0113 for an unknown one, as anywhere else).
void TArqFolha::LayoutFora(int total) {
    // An empty file has no line to name, so the message goes to index -1.
    if (total == 0) {
        Registrar(-1, 385, QStringLiteral("Arquivo sem linhas de folha"));
        return;
    }
    const QString esperados[3] = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("40")};
    int linha = total - 1;
    QString esperado = QStringLiteral("90");
    // The first of the three opening lines that differs is named; when all three match, the last
    // line is named with "90" expected. For lines "00", "10", "40" only, the message is "Registro
    // 40 na linha 3; esperado o registro 90".
    for (int i = 0; i < 3 && i < total; ++i) {
        if (m_Indice[static_cast<size_t>(i)].registro != esperados[i]) {
            linha = i;
            esperado = esperados[i];
            break;
        }
    }
    const QString registro = m_Indice[static_cast<size_t>(linha)].registro;
    // An unknown record type is reported as such, not as a misplaced one.
    if (!Conhecido(registro)) {
        Registrar(linha, 113, registro);
        return;
    }
    Registrar(linha, 385,
              QStringLiteral("Registro %1 na linha %2; esperado o registro %3")
                  .arg(registro)
                  .arg(linha + 1)
                  .arg(esperado));
}

// ---- Pass 2: keys -----------------------------------------------------------------------

bool TArqFolha::VerificarChaveEstabelecimento(int indice, const TCampoArquivo& tipo,
                                              const TCampoArquivo& inscricao) {
    // A type that is not numeric stays 0, and a numeric type other than 1 or 2 records 129; in
    // both cases no check-digit test follows.
    const QString& linha = Linhas().at(indice);
    bool valido = true;
    int tipoLido = 0;
    if (Numerico(indice, tipo)) {
        tipoLido = TLeituraFolha::Inteiro(linha, tipo);
        if (tipoLido != 1 && tipoLido != 2) {
            Registrar(indice, 129, TArquivo::Rotulado(linha, tipo));
            valido = false;
        }
    } else {
        valido = false;
    }
    // A non-numeric inscription has already recorded 11, so the method stops without a check-digit
    // test.
    if (!Numerico(indice, inscricao))
        return false;
    const qint64 numero = TLeituraFolha::Inteiro64(linha, inscricao);
    // Type 1 is checked as a CNPJ (21 on failure) and type 2 as a CEI (18).
    if (tipoLido == 1 && !TValidacao::ValidarCNPJ(numero)) {
        Registrar(indice, 21, TArquivo::Rotulado(linha, inscricao));
        valido = false;
    } else if (tipoLido == 2 && !TValidacao::ValidarCEI(numero)) {
        Registrar(indice, 18, TArquivo::Rotulado(linha, inscricao));
        valido = false;
    }
    return valido;
}

// Each line is checked whatever earlier lines recorded; the result is whether any message was
// recorded.
bool TArqFolha::PassoChaves() {
    const int total = static_cast<int>(Linhas().size());
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        m_Progresso->Avancar(false);
        const QString& linha = Linhas().at(i);
        const QString registro = m_Indice[static_cast<size_t>(i)].registro;
        if (registro == u"00")
            VerificarChaveEstabelecimento(i, L::Cabecalho::TipoInscricao, L::Cabecalho::Inscricao);
        else if (registro == u"10" || Trabalhista(registro))
            VerificarChaveEstabelecimento(i, K::TipoInscricao, K::Inscricao);
        if (!Trabalhista(registro))
            continue;
        // The PIS rule runs only on an all-digit PIS and records the code the worker entity gives.
        if (Numerico(i, K::PIS)) {
            TTrabalhador trabalhador(&Consultas());
            trabalhador.DefinirPIS(TArquivo::Campo(linha, K::PIS));
            if (!trabalhador.ValidarPIS())
                Registrar(i, trabalhador.CodigoErro(), TArquivo::Rotulado(linha, K::PIS));
        }
        TDateTime admissao = NullDate;
        if (LerData(i, K::DataAdmissao, admissao)) {
            // Only a real date is compared: one before 2 January 1900 records 43.
            if (TDataHora::EhData(admissao) && admissao < TDataHora::Codificar(1900, 1, 2))
                Registrar(i, 43, TArquivo::Rotulado(linha, K::DataAdmissao));
            // Admissions are gathered from every "40" by PIS text before pass 3, so each bond can
            // be checked against every admission of the same PIS in the file, later ones included.
            if (registro == u"40")
                m_AdmissoesPorPIS[TArquivo::Campo(linha, K::PIS)].append(admissao);
        }
        // Here the category only has to be numeric; its rule runs in pass 3.
        Numerico(i, K::Categoria);
    }
    return m_ExecucaoValida;
}

// ---- Pass 3: order and fields -----------------------------------------------------------

bool TArqFolha::VerificarOrdem(int indice) {
    // Companies must ascend by key, workers by key within their company, and complements must
    // repeat their worker's key; the first break stops pass 3.
    const TContextoLinha& entrada = m_Indice[static_cast<size_t>(indice)];
    const QString& registro = entrada.registro;
    if (registro == u"10") {
        // The key is the type followed by the inscription read as one number, e.g. "1" and
        // "00012345000190" give 100012345000190; smaller than the previous records 232, equal
        // records 386.
        const qint64 chave = (entrada.tipoInscricao + entrada.inscricao).toLongLong();
        // Each company restarts the worker order, so the first "40" after it is not compared with
        // the previous company's workers.
        m_LinhaTrabalhador = -1;
        if (chave < m_EmpresaAnterior) {
            Registrar(indice, 232, entrada.tipoInscricao + entrada.inscricao);
            return false;
        }
        if (chave == m_EmpresaAnterior) {
            Registrar(indice, 386, entrada.tipoInscricao + entrada.inscricao);
            return false;
        }
        m_EmpresaAnterior = chave;
        m_LinhaEmpresa = indice;
        return true;
    }
    if (!Trabalhista(registro))
        return true;
    // Pass 1 guarantees a "10" before any worker record, and a "10" that broke the order already
    // ended the pass, so m_LinhaEmpresa points to a company here.
    const TContextoLinha& empresa = m_Indice[static_cast<size_t>(m_LinhaEmpresa)];
    if (registro == u"40") {
        // A "40" must carry its company's type and inscription, else 349.
        if (entrada.tipoInscricao != empresa.tipoInscricao || entrada.inscricao != empresa.inscricao) {
            Registrar(indice, 349, entrada.tipoInscricao + entrada.inscricao);
            return false;
        }
        if (m_LinhaTrabalhador >= 0) {
            const TContextoLinha& anterior = m_Indice[static_cast<size_t>(m_LinhaTrabalhador)];
            // The admission is reordered before comparing, e.g. "15031998" becomes "19980315", so
            // the text compares as a date; the key is PIS, then admission, then category.
            const auto chave = [](const TContextoLinha& l) {
                const QString data = l.admissao;
                return l.pis + data.mid(4, 4) + data.mid(2, 2) + data.left(2) + l.categoria;
            };
            const QString atual = chave(entrada);
            const QString previa = chave(anterior);
            // A smaller key records 232; an identical one records 359 as a repeated bond.
            if (atual < previa) {
                Registrar(indice, 232, entrada.pis);
                return false;
            }
            if (atual == previa) {
                Registrar(indice, 359, entrada.pis);
                return false;
            }
        }
        m_LinhaTrabalhador = indice;
        return true;
    }
    const TContextoLinha* trabalhador =
        m_LinhaTrabalhador >= 0 ? &m_Indice[static_cast<size_t>(m_LinhaTrabalhador)] : nullptr;
    // A complement with no preceding worker, or with any of the five key fields different from
    // that worker's, records 349.
    if (trabalhador == nullptr || entrada.tipoInscricao != trabalhador->tipoInscricao ||
        entrada.inscricao != trabalhador->inscricao || entrada.pis != trabalhador->pis ||
        entrada.admissao != trabalhador->admissao || entrada.categoria != trabalhador->categoria) {
        Registrar(indice, 349, entrada.pis);
        return false;
    }
    return true;
}

// The current company and worker are reset for this pass; m_EmpresaAnterior is reset only by
// Limpar. An order failure ends the pass, while field failures are recorded and the pass goes on.
bool TArqFolha::PassoCampos() {
    const int total = static_cast<int>(Linhas().size());
    m_LinhaEmpresa = -1;
    m_LinhaTrabalhador = -1;
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        m_Progresso->Avancar(false);
        if (!VerificarOrdem(i))
            return false;
        const QString registro = m_Indice[static_cast<size_t>(i)].registro;
        if (registro == u"00")
            VerificarCabecalho(i);
        else if (registro == u"10")
            VerificarEmpresa(i);
        else if (registro == u"40")
            VerificarTrabalhador(i);
        else if (Trabalhista(registro))
            VerificarComplemento(i);
        else if (registro == u"90")
            VerificarTrailer(i);
    }
    return m_ExecucaoValida;
}

// A non-blank filler records 9 and a missing "*" at the end records 211; both can be recorded for
// the same line.
void TArqFolha::VerificarFimRegistro(int indice, const TCampoArquivo& filler) {
    const QString& linha = Linhas().at(indice);
    if (!TValidacao::EmBranco(TArquivo::Campo(linha, filler)))
        Registrar(indice, 9, TArquivo::Campo(linha, filler));
    if (TArquivo::Campo(linha, L::FimRegistro) != u"*")
        Registrar(indice, 211, TArquivo::Campo(linha, L::FimRegistro));
}

void TArqFolha::VerificarCabecalho(int i) {
    using C = TLayoutFolha::Cabecalho;
    const QString& linha = Linhas().at(i);
    // The remittance type must be 2, else 131.
    if (Numerico(i, C::TipoRemessa) && TLeituraFolha::Inteiro(linha, C::TipoRemessa) != 2)
        Registrar(i, 131, TArquivo::Rotulado(linha, C::TipoRemessa));
    // A new responsible entity is built for each header line and kept until the run's aggregates
    // are released.
    m_Responsavel = std::make_unique<TResponsavel>(&Consultas(), m_Arvore);
    TResponsavel& r = *m_Responsavel;
    TLeituraFolha::LerResponsavel(linha, r);
    const auto rotulo = [&](const TCampoArquivo& campo) { return TArquivo::Rotulado(linha, campo); };
    Verificar(i, r.ValidarTipoInscricao(), r.CodigoErro(), rotulo(C::TipoInscricao));
    Verificar(i, r.ValidarInscricao(), r.CodigoErro(), rotulo(C::Inscricao));
    Verificar(i, r.ValidarRazaoSocial(true), r.CodigoErro(), rotulo(C::RazaoSocial));
    // Phone and area code are checked only when the phone field is all digits.
    if (Numerico(i, C::Telefone)) {
        Verificar(i, r.ValidarTelefone(), r.CodigoErro(), rotulo(C::Telefone));
        Verificar(i, r.ValidarDDD(), r.CodigoErro(), rotulo(C::Telefone));
    }
    Verificar(i, r.ValidarContato(), r.CodigoErro(), rotulo(C::Contato));
    Verificar(i, r.ValidarEmail(), r.CodigoErro(), rotulo(C::Email));
    TEndereco& e = r.Endereco();
    Verificar(i, e.ValidarLogradouro(), e.CodigoErro(), rotulo(C::Logradouro));
    Verificar(i, e.ValidarBairro(), e.CodigoErro(), rotulo(C::Bairro));
    if (Numerico(i, C::CEP))
        Verificar(i, e.ValidarCEP(), e.CodigoErro(), rotulo(C::CEP));
    Verificar(i, e.ValidarLocalidade(), e.CodigoErro(), rotulo(C::Localidade));
    Verificar(i, e.ValidarUF(), e.CodigoErro(), rotulo(C::UF));

    const QString pagamento = TArquivo::Campo(linha, C::DataPagamento);
    const TDateTime data = TLeituraFolha::Data(linha, C::DataPagamento);
    // These queries go to the database itself, not to the cached reference tables.
    TConsultasSistema consultas(Banco());
    // A blank date records 62 and an invalid one 63; only a real date reaches the window and
    // business-day checks.
    if (data == NullDate) {
        Registrar(i, 62, rotulo(C::DataPagamento));
    } else if (!TDataHora::EhData(data)) {
        Registrar(i, 63, rotulo(C::DataPagamento));
    } else {
        // Two checks: a day outside the window may also be a day without banking.
        const TDateTime prorata = consultas.DataRecolhimentoProrata();
        if (!TJanelaProrata::Contem(prorata, data))
            Registrar(i, 201, TJanelaProrata::TextoCurto(prorata));
        if (!consultas.DiaUtil(data))
            Registrar(i, 397, pagamento);
    }
    if (!TValidacao::EmBranco(TArquivo::Campo(linha, C::Filler1)))
        Registrar(i, 9, TArquivo::Campo(linha, C::Filler1));
    VerificarFimRegistro(i, C::Filler2);
}

void TArqFolha::VerificarEmpresa(int i) {
    using E = TLayoutFolha::Empresa;
    const QString& linha = Linhas().at(i);
    // The company entity is replaced at each "10" line.
    m_Empresa = std::make_unique<TEmpresa>(&Consultas(), m_Arvore);
    TEmpresa& em = *m_Empresa;
    TLeituraFolha::LerEmpresa(linha, em);
    const auto rotulo = [&](const TCampoArquivo& campo) { return TArquivo::Rotulado(linha, campo); };
    Verificar(i, em.ValidarTipoInscricao(), em.CodigoErro(), rotulo(E::TipoInscricao));
    Verificar(i, em.ValidarInscricao(), em.CodigoErro(), rotulo(E::Inscricao));
    Verificar(i, em.ValidarRazaoSocial(false), em.CodigoErro(), rotulo(E::RazaoSocial));
    // The numeric result is kept so the area-code check further down does not call Numerico again
    // and record 11 a second time.
    const bool telefone = Numerico(i, E::Telefone);
    if (telefone)
        Verificar(i, em.ValidarTelefone(), em.CodigoErro(), rotulo(E::Telefone));
    if (Numerico(i, E::CNAE))
        Verificar(i, em.ValidarCNAE(), em.CodigoErro(), rotulo(E::CNAE));
    if (Numerico(i, E::Simples))
        Verificar(i, em.ValidarSimples(), em.CodigoErro(), rotulo(E::Simples));
    if (Numerico(i, E::FPAS))
        Verificar(i, em.ValidarFPAS(), em.CodigoErro(), rotulo(E::FPAS));
    if (telefone)
        Verificar(i, em.ValidarDDD(), em.CodigoErro(), rotulo(E::Telefone));
    TEndereco& e = em.Endereco();
    Verificar(i, e.ValidarLogradouro(), e.CodigoErro(), rotulo(E::Logradouro));
    Verificar(i, e.ValidarBairro(), e.CodigoErro(), rotulo(E::Bairro));
    if (Numerico(i, E::CEP))
        Verificar(i, e.ValidarCEP(), e.CodigoErro(), rotulo(E::CEP));
    Verificar(i, e.ValidarLocalidade(), e.CodigoErro(), rotulo(E::Localidade));
    Verificar(i, e.ValidarUF(), e.CodigoErro(), rotulo(E::UF));
    // The zero filler must hold only zeros for its full length, else 13.
    if (!TValidacao::TodosZeros(TArquivo::Campo(linha, E::FillerZeros), E::FillerZeros.tamanho))
        Registrar(i, 13, TArquivo::Campo(linha, E::FillerZeros));
    VerificarFimRegistro(i, E::Filler);
}

void TArqFolha::VerificarTrabalhador(int i) {
    using T = TLayoutFolha::Trabalhador;
    const QString& linha = Linhas().at(i);
    // Competences seen are cleared at each bond, so duplicates are looked for only among the
    // complements of one "40".
    m_Competencias.clear();
    m_Trabalhador = std::make_unique<TTrabalhador>(&Consultas());
    TTrabalhador& t = *m_Trabalhador;
    // Related records are not loaded from the database: the bond is checked only as the line gives
    // it.
    t.DefinirCarregarAgregados(false);
    TVinculo& v = t.Vinculo();
    v.DefinirCarregarAgregados(false);
    TLeituraFolha::LerTrabalhador(linha, t);
    // The category rules read the company's FPAS: the company of the file, registered or not.
    v.Empresa().DefinirFPAS(TLeituraFolha::Texto(Linhas().at(m_LinhaEmpresa), L::Empresa::FPAS));
    TRescisao& r = v.Rescisao();
    // Option and movement dates are kept for the complements that follow, which validate their
    // competences against them.
    m_OpcaoAtual = v.DataOpcao();
    m_MovimentacaoAtual = v.DataMovimentacao();
    // Complements are refused for this bond when a dissídio date is given, when the category is 5
    // or when the movement code is "I3".
    m_ComplementoPermitido = !TDataHora::EhData(r.DataDissidio()) && v.Categoria() != 5 &&
                             v.CodigoMovimentacao().trimmed() != u"I3";
    const auto rotulo = [&](const TCampoArquivo& campo) { return TArquivo::Rotulado(linha, campo); };
    const auto numerico = [&](const TCampoArquivo& campo) { return Numerico(i, campo); };
    TDateTime data = NullDate;
    // The shared data variable only receives the read date; each rule reads its value from the
    // entity filled by LerTrabalhador.
    const auto data_ = [&](const TCampoArquivo& campo) { return LerData(i, campo, data); };

    // 1-2: company and service taker.
    if (numerico(T::TipoTomador))
        Verificar(i, v.ValidarTipoTomador(), v.CodigoErro(), rotulo(T::TipoTomador));
    if (numerico(T::InscricaoTomador))
        Verificar(i, v.ValidarInscricaoTomador(), v.CodigoErro(), rotulo(T::InscricaoTomador));
    // 3-4: admission against the file's bonds of the same PIS, category, name.
    Verificar(i, v.ValidarDataAdmissao(true, m_AdmissoesPorPIS.value(TArquivo::Campo(linha, K::PIS))),
              v.CodigoErro(), rotulo(K::DataAdmissao));
    Verificar(i, v.ValidarCategoria(false), v.CodigoErro(), rotulo(K::Categoria));
    Verificar(i, t.ValidarNome(), t.CodigoErro(), rotulo(T::Nome));
    // 5: personal data.
    if (numerico(T::CPF))
        Verificar(i, t.ValidarCPF(), t.CodigoErro(), rotulo(T::CPF));
    v.PrepararValidacao();
    if (numerico(T::CTPS))
        Verificar(i, t.ValidarCTPS(false), t.CodigoErro(), rotulo(T::CTPS));
    if (numerico(T::SerieCTPS))
        Verificar(i, t.ValidarSerieCTPS(false), t.CodigoErro(), rotulo(T::SerieCTPS));
    if (numerico(T::Sexo))
        Verificar(i, t.ValidarSexo(), t.CodigoErro(), rotulo(T::Sexo));
    if (numerico(T::GrauInstrucao))
        Verificar(i, t.ValidarGrauInstrucao(), t.CodigoErro(), rotulo(T::GrauInstrucao));
    if (data_(T::DataNascimento))
        Verificar(i, t.ValidarDataNascimento(), t.CodigoErro(), rotulo(T::DataNascimento));
    // 6: occupation, hours, replacement, withdrawal.
    Verificar(i, v.ValidarCBO(), v.CodigoErro(), rotulo(T::CBO));
    if (numerico(T::HorasSemanais))
        Verificar(i, v.ValidarHorasSemanais(), v.CodigoErro(), rotulo(T::HorasSemanais));
    Verificar(i, v.ValidarReposicaoVagas(), v.CodigoErro(), rotulo(T::ReposicaoVagas));
    Verificar(i, v.ValidarCodigoSaque(), v.CodigoErro(), rotulo(T::CodigoSaque));
    // 7: bank data.
    if (numerico(T::Banco))
        Verificar(i, v.ValidarBanco(), v.CodigoErro(), rotulo(T::Banco));
    if (numerico(T::Agencia))
        Verificar(i, v.ValidarAgencia(), v.CodigoErro(), rotulo(T::Agencia));
    if (numerico(T::Conta))
        Verificar(i, v.ValidarConta(), v.CodigoErro(), rotulo(T::Conta));
    // 8: option, movement, notice.
    if (data_(T::DataOpcao))
        Verificar(i, v.ValidarDataOpcao(), v.CodigoErro(), rotulo(T::DataOpcao));
    Verificar(i, v.ValidarCodigoMovimentacao(), v.CodigoErro(), rotulo(T::CodigoMovimentacao));
    if (data_(T::DataMovimentacao))
        Verificar(i, v.ValidarDataMovimentacao(false), v.CodigoErro(), rotulo(T::DataMovimentacao));
    if (numerico(T::AvisoPrevio))
        Verificar(i, v.ValidarAvisoPrevio(), v.CodigoErro(), rotulo(T::AvisoPrevio));
    if (data_(T::DataAviso))
        Verificar(i, v.ValidarInicioAvisoPrevio(), v.CodigoErro(), rotulo(T::DataAviso));
    // 9: termination data.
    if (data_(T::DataDissidio) && TDataHora::EhData(r.DataDissidio()))
        Verificar(i, r.ValidarDataDissidio(), r.CodigoErro(), rotulo(T::DataDissidio));
    if (numerico(T::ValorDissidio))
        Verificar(i, r.ValidarValorDissidio(), r.CodigoErro(), rotulo(T::ValorDissidio));
    if (numerico(T::RemuneracaoAnterior))
        Verificar(i, r.ValidarRemuneracaoAnterior(), r.CodigoErro(), rotulo(T::RemuneracaoAnterior));
    if (numerico(T::RemuneracaoRescisao))
        Verificar(i, r.ValidarRemuneracaoRescisao(), r.CodigoErro(), rotulo(T::RemuneracaoRescisao));
    if (numerico(T::ValorAviso))
        Verificar(i, r.ValidarValorAvisoPrevio(), r.CodigoErro(), rotulo(T::ValorAviso));
    // The remaining checks of the bond's registration validation: an "I3" without amounts
    // (0225, as on the register) and the alimony kind. Whether any amount at all is declared
    // is the closing's question, once the complements are known; it is not asked here.
    Verificar(i, r.ValidarValoresI3(false), r.CodigoErro(), rotulo(T::RemuneracaoRescisao));
    Verificar(i, r.ValidarTipoPensao(), r.CodigoErro(), rotulo(T::TipoPensao));
    // 10: alimony, each field followed by its strict rule, which records its own code also
    // after the file's own zero check.
    if (numerico(T::PercentualPensao)) {
        if (r.TipoPensaoAlimenticia() == u"P" && TLeituraFolha::Inteiro(linha, T::PercentualPensao) == 0)
            Registrar(i, 334, rotulo(T::PercentualPensao));
        Verificar(i, r.ValidarPercentualPensao(), r.CodigoErro(), rotulo(T::PercentualPensao));
    }
    if (numerico(T::ValorPensao)) {
        // A "V" pension with a zero amount records 335, and the strict rule below may record its
        // own code too.
        if (r.TipoPensaoAlimenticia() == u"V" && TLeituraFolha::Inteiro64(linha, T::ValorPensao) == 0)
            Registrar(i, 335, rotulo(T::ValorPensao));
        Verificar(i, r.ValidarValorPensao(), r.CodigoErro(), rotulo(T::ValorPensao));
    }
    // 11-12: informed balance, fillers.
    numerico(T::SaldoInformado);
    VerificarFimRegistro(i, T::Filler);
}

void TArqFolha::VerificarComplemento(int i) {
    using C = TLayoutFolha::Complemento;
    const QString& linha = Linhas().at(i);
    const QString registro = m_Indice[static_cast<size_t>(i)].registro;
    // A bond that refuses complements gets 277 on each complement line and no other check.
    if (!m_ComplementoPermitido) {
        Registrar(i, 277, registro);
        return;
    }
    const QString fillerTipo = TArquivo::Campo(linha, C::FillerTipo);
    const QString fillerInscricao = TArquivo::Campo(linha, C::FillerInscricao);
    // The type filler must be "0" and the inscription filler all zeros; each records 13.
    if (fillerTipo != u"0")
        Registrar(i, 13, fillerTipo);
    if (!TValidacao::TodosZeros(fillerInscricao, C::FillerInscricao.tamanho))
        Registrar(i, 13, fillerInscricao);

    // A pair is empty when both competence and value read as zero and the value field holds only
    // digits.
    const auto vazio = [&](int par) {
        return TLeituraFolha::Inteiro(linha, C::Competencia(par)) == 0 &&
               TLeituraFolha::Inteiro64(linha, C::Valor(par)) == 0 &&
               TValidacao::SoDigitos(TArquivo::Campo(linha, C::Valor(par)));
    };
    bool todosVazios = true;
    for (int par = 0; par < C::kPares; ++par)
        todosVazios = todosVazios && vazio(par);
    // A line with every pair empty records 360.
    if (todosVazios)
        Registrar(i, 360, registro);
    // A filled pair after an empty one records 361, e.g. pair 0 empty and pair 1 filled.
    for (int par = 1; par < C::kPares; ++par)
        if (!vazio(par) && vazio(par - 1))
            Registrar(i, 361,
                      TArquivo::Campo(linha, C::Competencia(par)) + TArquivo::Campo(linha, C::Valor(par)));

    // One complement entity is created per run and reused for every complement line.
    if (!m_Complemento) {
        m_Complemento = std::make_unique<TComplementoSaldo>(&Consultas());
        m_Complemento->DefinirCarregarAgregados(false);
    }
    TComplementoSaldo& c = *m_Complemento;
    // The dates come from the last "40", set in VerificarTrabalhador.
    c.Vinculo().DefinirDataOpcao(m_OpcaoAtual);
    c.Vinculo().DefinirDataMovimentacao(m_MovimentacaoAtual);
    // Each record type keeps its own set, so the same competence in "43" and "44" is allowed,
    // while twice in "43" lines of one bond records 292.
    QSet<QString>& vistas = m_Competencias[registro];
    for (int par = 0; par < C::kPares; ++par) {
        const QString competencia = TArquivo::Campo(linha, C::Competencia(par));
        if (!Numerico(i, C::Competencia(par)))
            continue;
        // The competence reads as year and month, e.g. 199803 gives year 1998 and month 3; a zero
        // competence is not tracked for duplicates but still goes through the competence rule.
        const int valor = competencia.toInt();
        if (valor != 0) {
            if (vistas.contains(competencia))
                Registrar(i, 292, competencia);
            vistas.insert(competencia);
        }
        c.DefinirAnoCompetencia(valor / 100);
        c.DefinirMesCompetencia(valor % 100);
        if (!c.ValidarCompetencia(true))
            Registrar(i, c.CodigoErro(), competencia);
        // The value is checked only when it is all digits; its message shows the competence
        // followed by the value.
        if (!Numerico(i, C::Valor(par)))
            continue;
        c.DefinirRemuneracao(TLeituraFolha::Valor(linha, C::Valor(par)));
        if (!c.ValidarRemuneracao())
            Registrar(i, c.CodigoErro(), competencia + TArquivo::Campo(linha, C::Valor(par)));
    }
    VerificarFimRegistro(i, C::Filler);
}

void TArqFolha::VerificarTrailer(int i) {
    using R = TLayoutFolha::Trailer;
    const QString& linha = Linhas().at(i);
    // The trailer's nines field must hold only nines for its full length, else 10.
    if (!TValidacao::TodosNoves(TArquivo::Campo(linha, R::Noves), R::Noves.tamanho))
        Registrar(i, 10, TArquivo::Campo(linha, R::Noves));
    VerificarFimRegistro(i, R::Filler);
}

// ---- Pass 4: writing --------------------------------------------------------------------

bool TArqFolha::PassoGravacao() {
    // Writing still reads through the reference tables, which Importar keeps until after this
    // pass.
    m_Gravacao = std::make_unique<TGravacaoFolha>(Consultas(), m_Arvore);
    const int total = static_cast<int>(Linhas().size());
    int falha = -1;
    {
        TEscopoTransacao transacao(Banco());
        // Lines are written in order and the loop stops at the first line that fails.
        for (int i = 0; i < total && falha < 0; ++i) {
            if (!Continuar())
                return false; // the scope rolls back
            m_Progresso->Avancar(false);
            if (!m_Gravacao->GravarLinha(Linhas().at(i)))
                falha = i;
        }
        // Closing work that fails after every line was written is charged to the last line.
        if (falha < 0 && !m_Gravacao->Finalizar())
            falha = total - 1;
        if (falha < 0) {
            try {
                // A commit that throws is also charged to the last line and then undone.
                transacao.Confirmar();
                return true;
            } catch (const std::exception&) {
                falha = total - 1;
            }
        }
        transacao.Desfazer();
    }
    // One message is recorded, against the header, at the failing line; it goes straight to
    // RegistrarInconsistencia, so m_ExecucaoValida is left as it was.
    TDadosInconsistencia dados;
    dados.registro = QStringLiteral("00");
    if (Banco().UltimaFalhaPorOutraConexao()) {
        // Another desk's closing or import holds the same rows: nothing was written.
        RegistrarInconsistencia(dados, 500, falha + 1);
    } else if (m_Gravacao->CodigoErro() == u"0372") {
        dados.conteudo = m_Gravacao->Competencia();
        RegistrarInconsistencia(dados, 372, falha + 1);
    } else {
        // Any other failure records 250.
        RegistrarInconsistencia(dados, 250, falha + 1);
    }
    return false;
}
