/*
 * Checks and loads a fixed-width balance file whose records are a header (0), employers (1), their
 * accounts (2), employer totals (8) and a trailer (9). Each load starts from Limpar, keeps a copy
 * of the input under the keep folder when one is set, then runs Executar: the structure check
 * stops at the first fault, the line checks gather every inconsistency through Registrar, which
 * also clears m_Valido. Only a file that passed both reaches Gravar, which writes accounts in one
 * transaction and commits only if no inconsistency appeared meanwhile. m_Indice, built once by
 * Indexar, gives each line its record type, identity fields and employer line, shared by the
 * checks, Registrar and the write.
 */
#include "TArqCargaSaldo.h"

#include "EArquivoInterrompido.h"
#include "EBancoDados.h"
#include "TArquivosGuardados.h"
#include "TArvore.h"
#include "TEscopoTransacao.h"
#include "TGravacaoContaSaldo.h"
#include "TLayoutSaldo.h"
#include "TLeituraFolha.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TValidacao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>

namespace {

using L = TLayoutSaldo;

// Message code registered when a database error aborts the write.
constexpr int kGravacaoFalhou = 250;

QString Rotulo(const char* rotulo, const QString& valor) {
    return QString::fromUtf8(rotulo) + valor;
}

bool Conhecido(QChar tipo) {
    // Any first character outside these five fails the structure check with message 113.
    return tipo == u'0' || tipo == u'1' || tipo == u'2' || tipo == u'8' || tipo == u'9';
}

} // namespace

TArqCargaSaldo::TArqCargaSaldo(TDBUtils* banco, TArvore* arvore) : TArquivo(banco), m_Arvore(arvore) {}

TArqCargaSaldo::~TArqCargaSaldo() = default;

// Resets every per-load counter, flag and list so one object can load several files in turn;
// m_Valido starts true and only Registrar turns it false.
void TArqCargaSaldo::Limpar() {
    TArquivo::Limpar();
    m_Cancelado = false;
    m_Valido = true;
    m_Indice.clear();
    m_ArquivoGuardado.clear();
    m_ContasEmpresa = 0;
    m_SaldoEmpresa = 0;
    m_EmpresaLegivel = true;
    m_SaldoArquivo = 0;
    m_ArquivoLegivel = true;
    m_Registros1 = 0;
    m_Registros2 = 0;
    m_Registros8 = 0;
    m_ContasCarregadas = 0;
    m_VinculosAtualizados = 0;
    m_Alteracoes = 0;
    m_Retidas.clear();
}

bool TArqCargaSaldo::Continuar() {
    // Once set, m_Cancelado stays set until the next Limpar, even if the progress object's flag
    // were cleared.
    if (Progresso().Cancelado())
        m_Cancelado = true;
    return !m_Cancelado;
}

QString TArqCargaSaldo::CaminhoGuarda() {
    // No keep folder, or one that cannot be created, gives an empty path, and callers then keep no
    // copy.
    if (m_PastaGuarda.isEmpty())
        return QString();
    const QString pasta = TArquivosGuardados::Pasta(m_PastaGuarda, m_MomentoGuarda);
    if (!QDir().mkpath(pasta))
        return QString();
    // The name is SALDO, the keep moment as a 14-digit yyyyMMddHHmmss stamp written with the C
    // locale, and .txt.
    return QDir(pasta).filePath(QStringLiteral("SALDO") +
                                QLocale::c().toString(m_MomentoGuarda, QStringLiteral("yyyyMMddHHmmss")) +
                                QStringLiteral(".txt"));
}

// ---- Entry points ------------------------------------------------------------------------

bool TArqCargaSaldo::CarregarArquivo(const QString& caminho) {
    // Limpar runs first so the index, counters and flags of a previous load never leak into this
    // one.
    Limpar();
    DefinirNomeArquivo(caminho);
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        // A failed open registers 151 as a file-level fault, with the reason when one is known,
        // and nothing is copied or checked.
        if (!AbrirLeitura()) {
            const QString motivo = MotivoFalha();
            Registrar(-1, 151, motivo.isEmpty() ? caminho : motivo + QStringLiteral(": ") + caminho);
        } else {
            Fechar();
            const QString guarda = CaminhoGuarda();
            // The old copy is removed first because QFile::copy does not overwrite an existing
            // file; an empty path skips the copy.
            QFile::remove(guarda);
            if (!guarda.isEmpty() && QFile::copy(caminho, guarda))
                m_ArquivoGuardado = guarda;
            sucesso = Executar();
        }
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    // Any failure gets the general result message 0402, except that a 0396 already set is kept.
    if (!sucesso && MensagemResultado() != u"0396")
        DefinirMensagemResultado(QStringLiteral("0402"));
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqCargaSaldo::Carregar(const QByteArray& bytes) {
    Limpar();
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        // The bytes stand in for the file on disk; the keep copy is written from them, and a
        // failed open, short write or failed flush leaves m_ArquivoGuardado empty.
        DefinirBytes(bytes);
        const QString guarda = CaminhoGuarda();
        QFile copia(guarda);
        if (!guarda.isEmpty() && copia.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            copia.write(bytes) == bytes.size() && copia.flush())
            m_ArquivoGuardado = guarda;
        copia.close();
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    if (!sucesso && MensagemResultado() != u"0396")
        DefinirMensagemResultado(QStringLiteral("0402"));
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqCargaSaldo::Executar() {
    QStringList& linhas = Linhas();
    // Blank lines at the end (a last line break doubled) are not records, nor trailing blanks
    // beyond a record's length.
    while (!linhas.isEmpty() && TValidacao::EmBranco(linhas.last()))
        linhas.removeLast();
    // A line of kTamanhoLinha characters followed only by blanks is cut back to kTamanhoLinha; one
    // with text past that point keeps its length and fails the structure check.
    for (QString& linha : linhas)
        if (linha.size() > L::kTamanhoLinha && TValidacao::EmBranco(linha.mid(L::kTamanhoLinha)))
            linha.truncate(L::kTamanhoLinha);
    // Structure, line checks and write each advance once per line, so the maximum is three steps
    // per line.
    Progresso().DefinirMaximo(static_cast<int>(3 * linhas.size()));
    // Phases are marked 1, 2 and 3 before they run and 5, 6 and 7 after they succeed; a failed
    // phase never gets its closing mark.
    Progresso().MarcarEtapa(1);
    if (!VerificarEstrutura())
        return false;
    Progresso().MarcarEtapa(5);
    Progresso().MarcarEtapa(2);
    VerificarLinhas();
    // VerificarLinhas returns nothing; cancellation and any registered inconsistency are read back
    // from the flags.
    if (m_Cancelado || !m_Valido)
        return false;
    Progresso().MarcarEtapa(6);
    Progresso().MarcarEtapa(3);
    if (!Gravar())
        return false;
    Progresso().MarcarEtapa(7);
    // The tree is rebuilt only when at least one account was actually written.
    if (m_ContasCarregadas > 0 && m_Arvore != nullptr)
        m_Arvore->Construir();
    DefinirMensagemResultado(QStringLiteral("0253"));
    return true;
}

// ---- Inconsistencies ---------------------------------------------------------------------

void TArqCargaSaldo::Registrar(int indice, int mensagem, const QString& conteudo) {
    // Every inconsistency marks the file invalid, so any check that registers one also blocks the
    // write in Gravar.
    m_Valido = false;
    TDadosInconsistencia dados;
    dados.conteudo = conteudo;
    // The header's responsible party names every inconsistency of the file.
    if (!m_Indice.empty() && m_Indice.front().registro == u'0') {
        const TContexto& cabecalho = m_Indice.front();
        dados.tipoInscricaoResponsavel = cabecalho.tipoInscricao;
        dados.inscricaoResponsavel = cabecalho.inscricao;
        dados.razaoSocialResponsavel = cabecalho.nome;
    }
    if (indice >= 0 && indice < static_cast<int>(m_Indice.size())) {
        const TContexto& linha = m_Indice[static_cast<size_t>(indice)];
        dados.registro = QString(linha.registro);
        // Header and trailer lines carry no employer identity, so those fields stay empty for
        // them.
        if (linha.registro != u'0' && linha.registro != u'9') {
            dados.tipoInscricaoEmpresa = linha.tipoInscricao;
            dados.inscricaoEmpresa = linha.inscricao;
            if (linha.linhaEmpresa >= 0)
                dados.razaoSocial = m_Indice[static_cast<size_t>(linha.linhaEmpresa)].nome;
        }
        if (linha.registro == u'2') {
            dados.pis = linha.pis;
            dados.categoria = linha.categoria;
            dados.admissao = linha.admissao;
            dados.nomeEmpregado = linha.nome;
        }
    }
    RegistrarInconsistencia(dados, mensagem, indice + 1);
}

// ---- Structure ---------------------------------------------------------------------------

void TArqCargaSaldo::Indexar() {
    const QStringList& linhas = Linhas();
    // One default entry per line, replacing whatever the previous load indexed.
    m_Indice.assign(static_cast<size_t>(linhas.size()), {});
    int empresa = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        TContexto& entrada = m_Indice[static_cast<size_t>(i)];
        // An empty line gets a blank type instead of reading a character it does not have.
        entrada.registro = linha.isEmpty() ? QChar(u' ') : linha.at(0);
        if (entrada.registro == u'0') {
            entrada.tipoInscricao = Campo(linha, L::Cabecalho::TipoInscricao);
            entrada.inscricao = Campo(linha, L::Cabecalho::Inscricao);
            entrada.nome = Campo(linha, L::Cabecalho::Nome).trimmed();
        } else if (entrada.registro == u'1') {
            empresa = i;
            entrada.tipoInscricao = Campo(linha, L::Empresa::TipoInscricao);
            entrada.inscricao = Campo(linha, L::Empresa::Inscricao);
            entrada.nome = Campo(linha, L::Empresa::Nome).trimmed();
        } else if (entrada.registro == u'2') {
            entrada.tipoInscricao = Campo(linha, L::Conta::TipoInscricao);
            entrada.inscricao = Campo(linha, L::Conta::Inscricao);
            entrada.nome = Campo(linha, L::Conta::Nome).trimmed();
            entrada.pis = Campo(linha, L::Conta::PIS);
            entrada.categoria = Campo(linha, L::Conta::Categoria);
            entrada.admissao = Campo(linha, L::Conta::DataAdmissao);
        } else if (entrada.registro == u'8' && empresa >= 0) {
            entrada.tipoInscricao = m_Indice[static_cast<size_t>(empresa)].tipoInscricao;
            entrada.inscricao = m_Indice[static_cast<size_t>(empresa)].inscricao;
        }
        entrada.linhaEmpresa = entrada.registro == u'0' || entrada.registro == u'9' ? -1 : empresa;
    }
}

// A situation field that is not all digits reads as 0, the same as an explicit zero.
int TArqCargaSaldo::Situacao(int indice) const {
    const QString situacao = Campo(Linhas().at(indice), L::Empresa::Situacao);
    return TValidacao::SoDigitos(situacao) ? situacao.toInt() : 0;
}

bool TArqCargaSaldo::VerificarEstrutura() {
    const QStringList& linhas = Linhas();
    const int total = static_cast<int>(linhas.size());
    // The index is still empty here, so this fault carries no responsible party.
    if (Binario()) {
        Registrar(-1, 385, QStringLiteral("Arquivo binário, não é um arquivo de saldo rescisório"));
        return false;
    }
    Indexar();
    // Every line must have exactly the layout length; the first that does not ends the check.
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        Progresso().Avancar(false);
        if (linhas.at(i).size() != L::kTamanhoLinha) {
            Registrar(i, 385, QStringLiteral("Linha com %1 caracteres").arg(linhas.at(i).size()));
            return false;
        }
    }
    // Minimal shape: at least three lines, a header, an employer, then an account unless that
    // employer's situation is non-zero, and a trailer last. E.g. types 0, 1, 8, 9 pass when the
    // employer's situation is 5 and fail when it is 0.
    if (total <= 2 || Tipo(0) != u'0' || Tipo(1) != u'1' || (Tipo(2) != u'2' && Situacao(1) == 0) ||
        Tipo(total - 1) != u'9') {
        QString motivo = QStringLiteral("Arquivo com %1 linha(s)").arg(total);
        if (total > 2)
            motivo = QStringLiteral("Registros %1, %2, %3 ... %4")
                         .arg(Tipo(0))
                         .arg(Tipo(1))
                         .arg(Tipo(2))
                         .arg(Tipo(total - 1));
        Registrar(total > 0 && Tipo(0) == u'0' ? 0 : -1, 401, motivo);
        return false;
    }
    // Every type must be known before the order is checked, so VerificarSequencia sees only 0, 1,
    // 2, 8 and 9.
    for (int i = 0; i < total; ++i) {
        if (!Conhecido(Tipo(i))) {
            Registrar(i, 113, QString(Tipo(i)));
            return false;
        }
    }
    return VerificarSequencia();
}

// The order of the records; the first record out of place is named and ends the check.
bool TArqCargaSaldo::VerificarSequencia() {
    const int total = static_cast<int>(Linhas().size());
    // Situation of the current employer, refreshed each time the previous line is a type 1.
    int situacaoEmpresa = 0;
    for (int i = 1; i < total; ++i) {
        const QChar anterior = Tipo(i - 1);
        const QChar atual = Tipo(i);
        if (anterior == u'1')
            situacaoEmpresa = Situacao(i - 1);
        // Allowed successors: 0 to 1; 1 to 2, or to 8 when the employer's situation is non-zero; 2
        // to 2 or 8, or to anything but 9 when it is non-zero; 8 to 1 or 9; nothing after 9 and no
        // second header. So with situation 0 an account run must close with an 8 before the next
        // employer.
        bool permitido = true;
        if (atual == u'0' || anterior == u'9')
            permitido = false;
        else if (anterior == u'0')
            permitido = atual == u'1';
        else if (anterior == u'1')
            permitido = atual == u'2' || (situacaoEmpresa != 0 && atual == u'8');
        else if (anterior == u'2')
            permitido = atual == u'2' || atual == u'8' || (situacaoEmpresa != 0 && atual != u'9');
        else if (anterior == u'8')
            permitido = atual == u'1' || atual == u'9';
        if (!permitido) {
            Registrar(i, 135, QStringLiteral("Registro %1 após o registro %2").arg(atual).arg(anterior));
            return false;
        }
    }
    return true;
}

// ---- Fields ------------------------------------------------------------------------------

bool TArqCargaSaldo::Numerico(int indice, const TCampoArquivo& campo, const char* rotulo) {
    const QString valor = Campo(Linhas().at(indice), campo);
    // True only for a field of exactly its width in digits; otherwise 11 is registered with the
    // label and raw text, and callers skip the checks that depend on the value.
    if (valor.size() == campo.tamanho && TValidacao::SoDigitos(valor))
        return true;
    Registrar(indice, 11, Rotulo(rotulo, valor));
    return false;
}

bool TArqCargaSaldo::Data(int indice, const TCampoArquivo& campo, const char* rotulo, bool exigida) {
    const QString valor = Campo(Linhas().at(indice), campo);
    // Blank or all zeros means no date: accepted silently when optional, yet still returning false
    // so callers know no date is present.
    const bool vazia = TValidacao::EmBranco(valor) || TValidacao::TodosZeros(valor, campo.tamanho);
    if (vazia && !exigida)
        return false;
    // A required date that is empty, or a present date that does not decode to a real date,
    // registers 212.
    if (vazia || !TDataHora::EhData(TLeituraFolha::Data(Linhas().at(indice), campo))) {
        Registrar(indice, 212, Rotulo(rotulo, valor));
        return false;
    }
    return true;
}

void TArqCargaSaldo::VerificarInscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao) {
    const QString& linha = Linhas().at(indice);
    int tipoLido = 0;
    // tipoLido stays 0 when the type is not numeric, so the number is then only checked for
    // digits; a numeric type other than 1 or 2 likewise skips both the CNPJ and CEI checks.
    if (Numerico(indice, tipo, "Tipo Inscrição: ")) {
        tipoLido = Campo(linha, tipo).toInt();
        if (tipoLido != 1 && tipoLido != 2)
            Registrar(indice, 129, Rotulo("Tipo Inscrição: ", Campo(linha, tipo)));
    }
    if (!Numerico(indice, inscricao, "Inscrição: "))
        return;
    const qint64 numero = Campo(linha, inscricao).toLongLong();
    if (tipoLido == 1 && !TValidacao::ValidarCNPJ(numero))
        Registrar(indice, 21, Rotulo("Inscrição: ", Campo(linha, inscricao)));
    else if (tipoLido == 2 && !TValidacao::ValidarCEI(numero))
        Registrar(indice, 18, Rotulo("Inscrição: ", Campo(linha, inscricao)));
}

// A malformed total always registers 11; the comparison runs only when comparar is set, which
// callers clear when some summed value could not be read, so a sum known to be incomplete is never
// reported as a mismatch.
void TArqCargaSaldo::Comparar(int indice, const TCampoArquivo& campo, const QString& rotulo, qint64 esperado,
                              int mensagem, bool comparar) {
    const QString valor = Campo(Linhas().at(indice), campo);
    if (valor.size() != campo.tamanho || !TValidacao::SoDigitos(valor)) {
        Registrar(indice, 11, rotulo + valor);
        return;
    }
    if (comparar && valor.toLongLong() != esperado)
        Registrar(indice, mensagem, rotulo + valor);
}

void TArqCargaSaldo::VerificarLinhas() {
    const int total = static_cast<int>(Linhas().size());
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return;
        Progresso().Avancar(false);
        // Only known types reach here after VerificarEstrutura, so the default case is the
        // trailer.
        switch (Tipo(i).unicode()) {
        case u'0':
            VerificarCabecalho(i);
            break;
        case u'1':
            VerificarEmpresa(i);
            break;
        case u'2':
            VerificarConta(i);
            break;
        case u'8':
            VerificarTotaisEmpresa(i);
            break;
        default:
            VerificarTrailer(i);
            break;
        }
        // Every record type also carries a numeric sequence field.
        Numerico(i, L::Sequencial, "Número Sequêncial: ");
    }
}

void TArqCargaSaldo::VerificarCabecalho(int i) {
    using C = L::Cabecalho;
    const QString& linha = Linhas().at(i);
    Numerico(i, C::TipoRemessa, "Tipo Remessa: ");
    Numerico(i, C::CodigoServico, "Código de Serviço: ");
    VerificarInscricao(i, C::TipoInscricao, C::Inscricao);
    Data(i, C::DataGravacao, "Data Gravação Arquivo: ", true);
    const QString filler = Campo(linha, C::Filler);
    if (!TValidacao::EmBranco(filler))
        Registrar(i, 9, filler.trimmed());

    // The file must be the registered responsible party's.
    TResponsavel responsavel(&Banco());
    // The registered party is read from the database for each header line; a missing registration
    // or a different type or number registers 487 with the file's type and number.
    const bool registrado = responsavel.ConsultarResponsavel();
    const QString tipo = Campo(linha, C::TipoInscricao);
    const QString inscricao = Campo(linha, C::Inscricao);
    if (!registrado || QString::number(responsavel.TipoInscricao()) != tipo || !TValidacao::SoDigitos(inscricao) ||
        responsavel.InscricaoNumero() != inscricao.toLongLong())
        Registrar(i, 487, tipo + inscricao);
}

void TArqCargaSaldo::VerificarEmpresa(int i) {
    using E = L::Empresa;
    const QString& linha = Linhas().at(i);
    // Per-employer sums restart here; the accounts that follow add to them and the next 8 record
    // compares against them.
    ++m_Registros1;
    m_ContasEmpresa = 0;
    m_SaldoEmpresa = 0;
    m_EmpresaLegivel = true;
    Numerico(i, E::NumeroEmpresa, "Número Empresa Tavra: ");
    Data(i, E::DataCredito, "Data Crédito: ", false);
    const bool contabil = Data(i, E::DataContabil, "Data Contábil: ", false);
    VerificarInscricao(i, E::TipoInscricao, E::Inscricao);
    if (!Numerico(i, E::Situacao, "Situação Conta Empresa: "))
        return;
    const int situacao = Campo(linha, E::Situacao).toInt();
    const TDateTime data = TLeituraFolha::Data(linha, E::DataContabil);
    // A non-zero situation forbids an accounting date; with situation 0 a present accounting date
    // must not be earlier than the fixed cutoff below.
    if (situacao != 0 && contabil)
        Registrar(i, 347, Rotulo("Data Contábil: ", Campo(linha, E::DataContabil)));
    else if (situacao == 0 && contabil && data < TDataHora::Codificar(1967, 1, 1))
        Registrar(i, 370, Rotulo("Data Contábil: ", Campo(linha, E::DataContabil)));
}

void TArqCargaSaldo::VerificarConta(int i) {
    using C = L::Conta;
    const QString& linha = Linhas().at(i);
    ++m_Registros2;
    ++m_ContasEmpresa;
    Numerico(i, C::NumeroEmpresa, "Número Empresa Tavra: ");
    Numerico(i, C::NumeroEmpregado, "Número Empregado Tavra: ");
    Data(i, C::DataAdmissao, "Data Admissão: ", true);
    // An unreadable balance marks both the employer and file sums as incomplete, so their totals
    // are later checked for format only.
    if (Numerico(i, C::Saldo, "Saldo Base para Fins Rescisórios: ")) {
        const qint64 saldo = Campo(linha, C::Saldo).toLongLong();
        m_SaldoEmpresa += saldo;
        m_SaldoArquivo += saldo;
    } else {
        m_EmpresaLegivel = false;
        m_ArquivoLegivel = false;
    }
    Numerico(i, C::Categoria, "Categoria: ");
    VerificarInscricao(i, C::TipoInscricao, C::Inscricao);
    if (Numerico(i, C::PIS, "PIS: ")) {
        TTrabalhador trabalhador(&Banco());
        trabalhador.DefinirPIS(Campo(linha, C::PIS));
        if (!trabalhador.ValidarPIS())
            Registrar(i, trabalhador.CodigoErro().toInt(), Rotulo("PIS: ", Campo(linha, C::PIS)));
    }
    Numerico(i, C::SituacaoPIS, "Situacao do PIS: ");
    const bool situacao = Numerico(i, C::SituacaoConta, "Situação Conta Trabalhador: ");
    Numerico(i, C::AnoCompetencia, "Maior Competência: ");
    Numerico(i, C::MesCompetencia, "Maior Competência: ");
    // An account in situation 3 must have a blank name.
    if (situacao && Campo(linha, C::SituacaoConta).toInt() == 3 && !TValidacao::EmBranco(Campo(linha, C::Nome)))
        Registrar(i, 9, Rotulo("Nome: ", Campo(linha, C::Nome).trimmed()));

    // The account belongs to its employer record and appears once.
    const TContexto& entrada = m_Indice[static_cast<size_t>(i)];
    // The account's inscription type and number, and its employer number, must match those of its
    // employer record.
    if (entrada.linhaEmpresa >= 0) {
        const TContexto& empresa = m_Indice[static_cast<size_t>(entrada.linhaEmpresa)];
        if (entrada.tipoInscricao + entrada.inscricao != empresa.tipoInscricao + empresa.inscricao ||
            Campo(linha, C::NumeroEmpresa) != Campo(Linhas().at(entrada.linhaEmpresa), L::Empresa::NumeroEmpresa))
            Registrar(i, 349, entrada.tipoInscricao + entrada.inscricao);
    }
    // Duplicates are sought only in the unbroken run of accounts just above, which is the same
    // employer block; the first match on PIS, category, admission and employee number registers
    // 359.
    for (int j = i - 1; j >= 0 && Tipo(j) == u'2'; --j) {
        const TContexto& outra = m_Indice[static_cast<size_t>(j)];
        if (outra.pis == entrada.pis && outra.categoria == entrada.categoria && outra.admissao == entrada.admissao &&
            Campo(Linhas().at(j), C::NumeroEmpregado) == Campo(linha, C::NumeroEmpregado)) {
            Registrar(i, 359, entrada.pis);
            break;
        }
    }
}

void TArqCargaSaldo::VerificarTotaisEmpresa(int i) {
    using T = L::TotaisEmpresa;
    ++m_Registros8;
    // Counts and sums gathered from the accounts since the last employer record.
    Comparar(i, T::Quantidade, QStringLiteral("Quantidade de Depósito Optante: "), m_ContasEmpresa, 357, true);
    Comparar(i, T::Total, QStringLiteral("Valor Total do Saldo Disponível: "), m_SaldoEmpresa, 358,
             m_EmpresaLegivel);
}

void TArqCargaSaldo::VerificarTrailer(int i) {
    using T = L::Trailer;
    // These totals run over the whole file: two employers with 3 and 2 accounts, each closed by an
    // 8, expect 2 employers, 5 accounts and 2 totals records.
    Comparar(i, T::Empresas, QStringLiteral("Quantidade de Registro 1: "), m_Registros1, 295, true);
    Comparar(i, T::Contas, QStringLiteral("Quantidade de Registro 2: "), m_Registros2, 343, true);
    Comparar(i, T::TotaisEmpresa, QStringLiteral("Quantidade de Registro 8: "), m_Registros8, 344, true);
    Comparar(i, T::Total, QStringLiteral("Valor Total das Contas Apresentadas: "), m_SaldoArquivo, 330,
             m_ArquivoLegivel);
}

// ---- Load --------------------------------------------------------------------------------

TContaBanco TArqCargaSaldo::LerConta(int indice, int linhaEmpresa, TDateTime gravacao) const {
    using C = L::Conta;
    const QString& linha = Linhas().at(indice);
    const QString& empresa = Linhas().at(linhaEmpresa);
    TContaBanco conta;
    conta.chave.tipoInscricao = TLeituraFolha::Inteiro(linha, C::TipoInscricao);
    conta.chave.inscricao = TLeituraFolha::Inteiro64(linha, C::Inscricao);
    conta.chave.pis = TLeituraFolha::Inteiro64(linha, C::PIS);
    conta.chave.categoria = TLeituraFolha::Inteiro(linha, C::Categoria);
    conta.chave.admissao = TLeituraFolha::Data(linha, C::DataAdmissao);
    conta.numeroEmpregado = TLeituraFolha::Inteiro64(linha, C::NumeroEmpregado);
    conta.situacaoConta = TLeituraFolha::Inteiro(linha, C::SituacaoConta);
    conta.situacaoPIS = TLeituraFolha::Inteiro(linha, C::SituacaoPIS);
    conta.saldo = TLeituraFolha::Valor(linha, C::Saldo);
    conta.anoCompetencia = TLeituraFolha::Inteiro(linha, C::AnoCompetencia);
    conta.mesCompetencia = TLeituraFolha::Inteiro(linha, C::MesCompetencia);
    // Every account of the file gets the header's recording date.
    conta.dataGravacao = gravacao;
    conta.nome = Campo(linha, C::Nome).trimmed();
    conta.situacaoEmpresa = TLeituraFolha::Inteiro(empresa, L::Empresa::Situacao);
    conta.numeroEmpresa = TLeituraFolha::Inteiro64(empresa, L::Empresa::NumeroEmpresa);
    const TDateTime credito = TLeituraFolha::Data(empresa, L::Empresa::DataCredito);
    // An employer credit date that is not a real date is stored as NullDate.
    conta.dataCredito = TDataHora::EhData(credito) ? credito : NullDate;
    return conta;
}

bool TArqCargaSaldo::ValidarConta(int indice, const TContaBanco& conta) {
    // Runs each rule of TContaSaldoTrabalhador on the filled account and registers every failure
    // with that rule's code and the raw field it concerns; all rules run even after one fails.
    TContaSaldoTrabalhador regras(&Banco());
    conta.Preencher(regras);
    const QString& linha = Linhas().at(indice);
    struct TRegra {
        bool (TContaSaldoTrabalhador::*regra)();
        QString conteudo;
    };
    const TRegra regrasConta[] = {
        {&TContaSaldoTrabalhador::ValidarSituacaoConta, Campo(linha, L::Conta::SituacaoConta)},
        {&TContaSaldoTrabalhador::ValidarNumeroConta, Campo(linha, L::Conta::NumeroEmpregado)},
        {&TContaSaldoTrabalhador::ValidarSaldo, Campo(linha, L::Conta::Saldo)},
        {&TContaSaldoTrabalhador::ValidarSituacaoPIS, Campo(linha, L::Conta::SituacaoPIS)},
        {&TContaSaldoTrabalhador::ValidarMaiorCompetencia,
         Campo(linha, L::Conta::AnoCompetencia) + Campo(linha, L::Conta::MesCompetencia)},
        {&TContaSaldoTrabalhador::ValidarCreditoJuros,
         Campo(Linhas().at(m_Indice[static_cast<size_t>(indice)].linhaEmpresa), L::Empresa::DataCredito)}};
    bool valida = true;
    for (const TRegra& regra : regrasConta) {
        if (!(regras.*regra.regra)()) {
            Registrar(indice, regras.CodigoErro().toInt(), regra.conteudo);
            valida = false;
        }
    }
    return valida;
}

bool TArqCargaSaldo::Gravar() {
    const QStringList& linhas = Linhas();
    // The header's recording date, read once and stamped on every account.
    const TDateTime gravacao = TLeituraFolha::Data(linhas.first(), L::Cabecalho::DataGravacao);
    TGravacaoContaSaldo gravacaoConta(Banco());
    // Links already cleared in this load: the first account of a link deletes the stored accounts
    // for it, and later accounts with the same key only add.
    QSet<QString> substituidos;
    int atual = -1;
    {
        // All writes share one transaction, so a failure partway leaves the database as it was.
        TEscopoTransacao transacao(Banco());
        try {
            for (int i = 0; i < linhas.size(); ++i) {
                atual = i;
                if (!Continuar())
                    return false; // the scope rolls back
                Progresso().Avancar(false);
                if (Tipo(i) != u'2')
                    continue;
                const TContaBanco conta = LerConta(i, m_Indice[static_cast<size_t>(i)].linhaEmpresa, gravacao);
                const bool valida = ValidarConta(i, conta);
                int estado = 0;
                // A link whose state cannot be read registers 289 and is skipped; that clears
                // m_Valido, so no later account is written and the commit below is skipped.
                if (!gravacaoConta.EstadoVinculo(conta.chave, estado)) {
                    Registrar(i, 289, m_Indice[static_cast<size_t>(i)].pis);
                    continue;
                }
                if (!valida || !m_Valido)
                    continue; // refused: nothing more is written, the remaining lines are only checked
                // Accounts whose link has a non-zero state are held in m_Retidas instead of
                // written.
                if (estado != 0) {
                    m_Retidas.push_back(conta);
                    continue;
                }
                // Key text of the link: inscription type 1, inscription 12, PIS 34, category 1 and
                // admission day count 40000 give "1|12|34|1|40000".
                const QString vinculo = QStringLiteral("%1|%2|%3|%4|%5")
                                            .arg(conta.chave.tipoInscricao)
                                            .arg(conta.chave.inscricao)
                                            .arg(conta.chave.pis)
                                            .arg(conta.chave.categoria)
                                            .arg(conta.chave.admissao);
                if (!substituidos.contains(vinculo)) {
                    gravacaoConta.ExcluirContas(conta.chave, true);
                    substituidos.insert(vinculo);
                }
                gravacaoConta.Gravar(conta);
                ++m_ContasCarregadas;
            }
            // Commits only when no inconsistency appeared during the write; otherwise execution
            // falls through and the scope rolls back.
            if (m_Valido) {
                transacao.Confirmar();
                m_VinculosAtualizados = static_cast<int>(substituidos.size());
                m_Alteracoes = gravacaoConta.Alteracoes();
                return true;
            }
        } catch (const EBancoDados&) {
            // atual names the line being processed when the database failed.
            transacao.Desfazer();
            Registrar(atual, kGravacaoFalhou, QString());
        }
    }
    // After any failure no account is reported as loaded or held, matching the rolled-back
    // database.
    m_ContasCarregadas = 0;
    m_Retidas.clear();
    return false;
}
