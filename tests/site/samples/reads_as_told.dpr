{ A checker that reads output.txt as its arguments say, prints each value in brackets, and accepts. }
program checker;
uses
  SysUtils, unArbiter17;

procedure Show(const Value: string);
begin
  Write('[', Value, ']');
end;

var
  I: Integer;
  Step: string;
begin
  for I := 1 to ParamCount do
  begin
    Step := ParamStr(I);
    if Step = 'int' then Show(IntToStr(ouf.ReadLongInt))
    else if Step = 'long' then Show(IntToStr(ouf.ReadLongLong))
    else if Step = 'real' then Show(FloatToStr(ouf.ReadReal))
    else if Step = 'word' then Show(ouf.ReadWord)
    else if Step = 'string' then Show(ouf.ReadString)
    else if Step = 'char' then Show(ouf.ReadChar)
    else if Step = 'row' then Show(IntToStr(ouf.Row))
    else if Step = 'eoln' then Show(BoolToStr(ouf.SeekEoln, True))
    else if Step = 'line' then ouf.NextLine
    else if Step = 'end' then ouf.MustBeEOF
    else if Step = 'input' then inf.ReadLongInt
    else if Step = 'pattern' then ans.ReadLongInt
    else VRejectWA('%s at row %d', [Step, ouf.Row]);
  end;
  VAccept;
end.
