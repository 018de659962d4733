{ What a checker needs: strict readers of the test's three files, and the verdicts that end it.

  A reader that does not find what it was asked for ends the checker by itself: with Presentation Error for the
  solution's output, with Bad Checker or Input for the jury's files. A file that is missing reads as an empty one.
  The message of a verdict goes to report.txt, which the administrator sees in the submission's report. }
unit unArbiter17;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

type
  TOutcome = (_OK, _WA, _PE, _FAIL);
  TCharSet = set of AnsiChar;

const
  { What CurChar gives at the end of a file. }
  EofChar = #26;
  LineEnds = [#10, #13];
  Blanks = [' ', #9, EofChar] + LineEnds;

type
  TReader = class
  private
    FName: string;
    FFault: TOutcome;
    FText: AnsiString;
    FPosition: Integer;
    FCurrentRow: Integer;
    FRow: Integer;
    function ReadUntil(const Stops: TCharSet): string;
    function ReadToken(const Expected: string): string;
    function ReadWhole(Least, Greatest: Int64): Int64;
    procedure Refuse(const Expected, Found: string);
  public
    { Fault is the verdict for a file that does not hold what is read from it. }
    constructor Create(const FileName: string; Fault: TOutcome);

    { Each skips blanks and line ends, then reads up to the next of them. Numbers are decimal. }
    function ReadLongInt: LongInt;
    function ReadLongLong: Int64;
    function ReadReal: Extended;
    function ReadWord: string;
    { The rest of the current line, without its end. Reading goes on with the next line. }
    function ReadString: string;
    { Drops the rest of the current line. }
    procedure NextLine;
    { Nothing but blanks and line ends may be left. }
    procedure MustBeEOF;
    { The line, from 1, that the last value was read from. }
    property Row: Integer read FRow;

    { The names that checkers written for TestLib use. }
    function ReadInteger: LongInt;
    function ReadInt64: Int64;
    function CurChar: AnsiChar;
    procedure NextChar;
    function ReadChar: AnsiChar;
    procedure Skip(const Chars: TCharSet);
    function Eof: Boolean;
    function Eoln: Boolean;
    function SeekEof: Boolean;
    function SeekEoln: Boolean;
  end;

var
  InputTxt, OutputTxt, PatternTxt: TReader;
  { The same three, under their TestLib names. }
  inf, ouf, ans: TReader;

{ Each ends the checker. With Arguments, the message is a pattern for Format. }
procedure Quit(Outcome: TOutcome; const Message: string = '');
procedure VAccept(const Message: string = '');
procedure VRejectWA(const Message: string = ''); overload;
procedure VRejectWA(const Message: string; const Arguments: array of const); overload;
procedure VRejectPE(const Message: string = ''); overload;
procedure VRejectPE(const Message: string; const Arguments: array of const); overload;
procedure VInternalCI(const Message: string = '');

implementation

uses
  Classes, SysUtils;

const
  ExitCodes: array[TOutcome] of Byte = ($AC, $AB, $AA, $A3);
  ReportName = 'report.txt';
  Digits = ['0'..'9'];
  Signs = ['+', '-'];
  { How much of an unexpected text a message quotes. }
  QuotedLength = 40;

{ Verdicts }

procedure AppendToReport(const Message: string);
var
  Report: TextFile;
begin
  AssignFile(Report, ReportName);
  try
    if FileExists(ReportName) then Append(Report) else Rewrite(Report);
    Write(Report, Message, #13#10);
    CloseFile(Report);
  except
    on EInOutError do { the verdict matters more than its message };
  end;
end;

procedure Quit(Outcome: TOutcome; const Message: string);
begin
  if Message <> '' then AppendToReport(Message);
  Halt(ExitCodes[Outcome]);
end;

procedure VAccept(const Message: string);
begin
  Quit(_OK, Message);
end;

procedure VRejectWA(const Message: string);
begin
  Quit(_WA, Message);
end;

procedure VRejectWA(const Message: string; const Arguments: array of const);
begin
  Quit(_WA, Format(Message, Arguments));
end;

procedure VRejectPE(const Message: string);
begin
  Quit(_PE, Message);
end;

procedure VRejectPE(const Message: string; const Arguments: array of const);
begin
  Quit(_PE, Format(Message, Arguments));
end;

procedure VInternalCI(const Message: string);
begin
  Quit(_FAIL, Message);
end;

{ Numbers. Val alone would also take "$1F", "nan" and the like, and wraps round on some overflows. }

function TryParseWhole(const Token: string; out Value: Int64): Boolean;
var
  First, I, Digit: Integer;
begin
  Result := False;
  First := 1 + Ord(Token[1] in Signs);
  if First > Length(Token) then Exit;
  { Gathered below zero, where there is room for one number more. }
  Value := 0;
  for I := First to Length(Token) do
  begin
    if not (Token[I] in Digits) then Exit;
    Digit := Ord(Token[I]) - Ord('0');
    if Value < (Low(Int64) + Digit) div 10 then Exit;
    Value := Value * 10 - Digit;
  end;
  if Token[1] <> '-' then
  begin
    if Value = Low(Int64) then Exit;
    Value := -Value;
  end;
  Result := True;
end;

function TryParseReal(const Token: string; out Value: Extended): Boolean;
const
  { Whatever passes fits a Double, and so cannot crash the checker that stores it in one. }
  Greatest = 1.7e308;
var
  I, Code: Integer;
  Mantissa: string;
begin
  Result := False;
  for I := 1 to Length(Token) do
    if not (Token[I] in Digits + Signs + ['.', 'e', 'E']) then Exit;
  Mantissa := Copy(Token, 1, Pos('E', UpperCase(Token) + 'E') - 1);
  if (LastDelimiter('0123456789', Mantissa) = 0) or not (Token[Length(Token)] in Digits + ['.']) then Exit;
  try
    Val(Token, Value, Code);
    Result := (Code = 0) and (Abs(Value) <= Greatest);
  except
    on EMathError do Result := False;
  end;
end;

{ TReader }

function LoadFile(const FileName: string): AnsiString;
var
  Stream: TFileStream;
begin
  Result := '';
  if not FileExists(FileName) then Exit;
  Stream := TFileStream.Create(FileName, fmOpenRead or fmShareDenyNone);
  try
    SetLength(Result, Stream.Size);
    Stream.ReadBuffer(Pointer(Result)^, Length(Result));
  finally
    Stream.Free;
  end;
end;

constructor TReader.Create(const FileName: string; Fault: TOutcome);
begin
  inherited Create;
  FName := FileName;
  FFault := Fault;
  FText := LoadFile(FileName);
  FPosition := 1;
  FCurrentRow := 1;
  FRow := 1;
end;

procedure TReader.Refuse(const Expected, Found: string);
begin
  Quit(FFault, Format('%s: %s expected, "%s" found at row %d', [FName, Expected, Copy(Found, 1, QuotedLength), FRow]));
end;

function TReader.Eof: Boolean;
begin
  Result := FPosition > Length(FText);
end;

function TReader.CurChar: AnsiChar;
begin
  if Eof then Result := EofChar else Result := FText[FPosition];
end;

procedure TReader.NextChar;
begin
  if Eof then Exit;
  if CurChar = #10 then Inc(FCurrentRow);
  Inc(FPosition);
end;

function TReader.ReadChar: AnsiChar;
begin
  FRow := FCurrentRow;
  Result := CurChar;
  NextChar;
end;

procedure TReader.Skip(const Chars: TCharSet);
begin
  while not Eof and (CurChar in Chars) do NextChar;
end;

function TReader.Eoln: Boolean;
begin
  Result := Eof or (CurChar in LineEnds);
end;

function TReader.SeekEof: Boolean;
begin
  Skip(Blanks);
  Result := Eof;
end;

function TReader.SeekEoln: Boolean;
begin
  Skip(Blanks - LineEnds);
  Result := Eoln;
end;

procedure TReader.NextLine;
begin
  while not Eoln do NextChar;
  if CurChar = #13 then NextChar;
  if CurChar = #10 then NextChar;
end;

procedure TReader.MustBeEOF;
begin
  if not SeekEof then Refuse('end of file', ReadUntil(Blanks));
end;

function TReader.ReadUntil(const Stops: TCharSet): string;
var
  Start: Integer;
begin
  FRow := FCurrentRow;
  Start := FPosition;
  while not Eof and not (CurChar in Stops) do NextChar;
  Result := Copy(FText, Start, FPosition - Start);
end;

function TReader.ReadString: string;
begin
  Result := ReadUntil(LineEnds);
  NextLine;
end;

function TReader.ReadToken(const Expected: string): string;
begin
  if SeekEof then Quit(FFault, Format('%s: %s expected, end of file found', [FName, Expected]));
  Result := ReadUntil(Blanks);
end;

function TReader.ReadWord: string;
begin
  Result := ReadToken('word');
end;

function TReader.ReadWhole(Least, Greatest: Int64): Int64;
var
  Token: string;
begin
  Token := ReadToken('integer');
  if not TryParseWhole(Token, Result) or (Result < Least) or (Result > Greatest) then Refuse('integer', Token);
end;

function TReader.ReadLongInt: LongInt;
begin
  Result := ReadWhole(Low(LongInt), High(LongInt));
end;

function TReader.ReadLongLong: Int64;
begin
  Result := ReadWhole(Low(Int64), High(Int64));
end;

function TReader.ReadInteger: LongInt;
begin
  Result := ReadLongInt;
end;

function TReader.ReadInt64: Int64;
begin
  Result := ReadLongLong;
end;

function TReader.ReadReal: Extended;
var
  Token: string;
begin
  Token := ReadToken('real number');
  if not TryParseReal(Token, Result) then Refuse('real number', Token);
end;

initialization
  InputTxt := TReader.Create('input.txt', _FAIL);
  OutputTxt := TReader.Create('output.txt', _PE);
  PatternTxt := TReader.Create('pattern.txt', _FAIL);
  inf := InputTxt;
  ouf := OutputTxt;
  ans := PatternTxt;
end.
